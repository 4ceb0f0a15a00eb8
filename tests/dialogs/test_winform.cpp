/*
 * Checks the won dialog TWinForm on a fake desktop that records sounds and sets the screen
 * resolution. The tests cover its look, the frame it draws under the pointer, the sound on each
 * showing, where its two buttons sit at 96 and 120 dpi, and how each way of leaving it sets the
 * global WinAnswer. Each test builds and shows its own form. init clears the recorded sounds and
 * puts the resolution back to 96 before every test, so no row sees another row's sounds or
 * scaling.
 */
#include "dialogs/winform.h"
#include "resources/resourcestore.h"
#include "sound/sound.h"
#include "tests/support/fakedesktop.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

class WinFormTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    // Sound is switched on once for the whole run so that played sounds reach the fake's list;
    // with it off, every sound check would find an empty list.
    void initTestCase() { SoundOn = true; }
    void init() {
        fake.sounds.clear();
        fake.metrics.pixelsPerInch = 96;
    }

    // At 96 dpi the form is 297 by 225, smaller than its 300 by 230 picture, which fills the
    // client area centred; the two buttons carry no text or icon and are auto-raised, so only the
    // picture shows until the pointer is over one.
    void theFaceIsThePictureWithTwoInvisibleButtons() {
        TWinForm form;
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Corvale"));
        QCOMPARE(form.size(), QSize(297, 225));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(form.Image1->geometry(), form.rect());
        QCOMPARE(form.Image1->pixmap().size(), QSize(300, 230));
        QCOMPARE(form.Image1->alignment(), Qt::AlignCenter);
        for (QToolButton *button : {form.SpeedButton1, form.SpeedButton2}) {
            QVERIFY(button->text().isEmpty());
            QVERIFY(button->icon().isNull());
            QVERIFY(button->autoRaise());
        }
    }

    // Under the pointer an answer shows a frame and nothing else: inside it
    // the picture's word stays as it was.
    void hoveringDrawsOnlyAFrame_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("Yes") << 1;
        QTest::newRow("No") << 2;
    }

    void hoveringDrawsOnlyAFrame() {
        QFETCH(int, which);
        TWinForm form;
        form.show();
        QToolButton *button = which == 1 ? form.SpeedButton1 : form.SpeedButton2;
        const QImage before = form.grab().toImage();
        // Setting the under-mouse attribute directly makes the button paint its hover look without
        // moving a real pointer.
        button->setAttribute(Qt::WA_UnderMouse, true);
        const QImage hovered = form.grab().toImage();
        // Clipped to the form, because at 96 dpi the No button reaches two columns past the right
        // edge and grab() holds only the form's own pixels.
        const QRect place = button->geometry().intersected(form.rect());
        // The frame is taken as two pixels wide: every pixel in this inner rectangle must stay
        // unchanged, and at least one in the surrounding ring must change.
        const QRect inside = place.adjusted(2, 2, -2, -2);
        int frameChanges = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const bool changed = before.pixel(x, y) != hovered.pixel(x, y);
                if (inside.contains(x, y))
                    QVERIFY2(!changed, qPrintable(QStringLiteral("%1,%2 painted").arg(x).arg(y)));
                else
                    frameChanges += changed;
            }
        QVERIFY(frameChanges > 0); // the frame itself shows
    }

    void activationSoundsTheHighScoreEachShowing() {
        TWinForm form;
        form.show();
        // One showing plays exactly one sound, the high score sound.
        QCOMPARE(fake.sounds, QStringList{QStringLiteral("SOUND_HISCORE")});
        form.hide();
        form.show();
        // Hiding and showing again plays it a second time, so it sounds on every activation and
        // not once per form.
        QCOMPARE(fake.sounds.size(), 2);
    }

    void theButtonsLieOverTheWordsByResolution_data() {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<QRect>("yes");
        QTest::addColumn<QRect>("no");
        QTest::addColumn<QSize>("form");
        QTest::newRow("96 dpi") << 96 << QRect(0, 194, 49, 31) << QRect(249, 194, 50, 31)
                                << QSize(297, 225);
        // The form grows with the resolution; the picture keeps its size, centred.
        QTest::newRow("120 dpi") << 120 << QRect(28, 214, 61, 38) << QRect(277, 214, 62, 38)
                                 << QSize(371, 281);
    }

    void theButtonsLieOverTheWordsByResolution() {
        QFETCH(int, ppi);
        QFETCH(QRect, yes);
        QFETCH(QRect, no);
        QFETCH(QSize, form);
        fake.metrics.pixelsPerInch = ppi;
        TWinForm won;
        won.show();
        QCOMPARE(won.size(), form);
        QCOMPARE(won.SpeedButton1->geometry(), yes);
        QCOMPARE(won.SpeedButton2->geometry(), no);
        // The painted words: the picture's corners (1, 196)-(50, 227) and
        // (250, 196)-(300, 227), placed where the centred picture lands.
        const QPoint picture((form.width() - 300) / 2, (form.height() - 230) / 2);
        // With integer division rounding toward zero, the offset is ((297-300)/2, (225-230)/2) =
        // (-1, -2) at 96 dpi, so the Yes word lands at (0, 194, 49, 28) and overlaps the Yes
        // button over all 49 columns; at 120 dpi the offset is (35, 25) and the word spans x
        // 36..84, inside the button's 28..88.
        const QRect yesWord = QRect(1, 196, 49, 28).translated(picture);
        const QRect noWord = QRect(251, 196, 45, 28).translated(picture);
        QVERIFY(won.SpeedButton1->geometry().intersected(yesWord).width() >= 40);
        // At 96 dpi the No word lands at x 250..294, wholly under the button's 249..298, so 45
        // columns overlap; at 120 dpi it spans 286..330 inside 277..338.
        QVERIFY(won.SpeedButton2->geometry().intersected(noWord).width() >= 40);
        // At 96 dpi the No button's last two columns stand past the edge, as designed.
        QVERIFY(won.rect().intersected(won.SpeedButton2->geometry()).width() >= 48);
    }

    void theAnswerIsSetByTheButtonsOnly_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // In this table Yes leaves WinAnswer false and No leaves it true, while the close box and
        // Esc leave whatever value it had; that is why both starting values are tried for closing.
        QTest::newRow("Yes") << "yes" << true << false;
        QTest::newRow("No") << "no" << false << true;
        QTest::newRow("close box leaves false") << "close" << false << false;
        QTest::newRow("close box leaves true") << "close" << true << true;
        QTest::newRow("Y key") << "Y" << true << false;
        QTest::newRow("Enter answers Yes") << "Return" << true << false;
        QTest::newRow("N key") << "N" << false << true;
        QTest::newRow("Esc closes as the close box") << "Escape" << true << true;
    }

    void theAnswerIsSetByTheButtonsOnly() {
        QFETCH(QString, way);
        QFETCH(bool, before);
        QFETCH(bool, after);
        // WinAnswer is global and outlives each form, so every row sets its starting value before
        // the form opens.
        WinAnswer = before;
        TWinForm form;
        form.show();
        if (way == QLatin1String("yes"))
            QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
        else if (way == QLatin1String("no"))
            QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
        else if (way == QLatin1String("close"))
            form.close();
        else
            QTest::keyClick(&form, static_cast<Qt::Key>(QKeySequence::fromString(way)[0].key()));
        // Every way tried, keys included, must hide the form.
        QVERIFY(!form.isVisible());
        QCOMPARE(WinAnswer, after);
    }

    void aClickOnThePictureElsewhereDoesNothing() {
        WinAnswer = false;
        TWinForm form;
        form.show();
        // (150, 100) lies on the picture well above both buttons, which sit along the bottom from
        // y 194.
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(150, 100));
        QVERIFY(form.isVisible());
        QCOMPARE(WinAnswer, false);
    }
};

QTEST_MAIN(WinFormTest)
#include "test_winform.moc"
