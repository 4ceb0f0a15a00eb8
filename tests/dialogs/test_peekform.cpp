/*
 * These tests cover the peek dialog, which shows a fan of cards for three seconds, lets one card
 * be picked and moves it to the top of the hand-over pile. PeekFixture builds the pile from hearts
 * and copies the card pointers into fan, so that pile orders can be written as indexes into the
 * original fan. It then creates the form over the pile and a result int, with Tag holding the
 * number of draws allowed. The tests drive the form by mouse, keyboard, buttons and timer. They
 * check the order in both the view and the hand-over pile, the status text, OK, the timer and the
 * sounds FakeDesktop records.
 */
#include "dialogs/peekform.h"
#include "pileview/cardpileview.h"
#include "sound/sound.h"
#include "tests/support/fakedesktop.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// This status text is shown while the fan is only being looked at.
const QString Peeking = QStringLiteral("Select a card to draw (or press Esc to exit)");
// This status text is shown once a card has been chosen.
const QString Chosen = QStringLiteral("Click \"OK\" to accept, or \"Cancel\" to exit)");

// Where a press lands on card `index` of a fan with XOffset 16.
QPoint OnCard(int index) {
    // The point lies 4 pixels inside the strip of card index that stays visible, halfway down the
    // 100-pixel-high view. OnCard(2), for example, gives (36, 50).
    return QPoint(16 * index + 4, 50);
}
} // namespace

// A Draw dialog over a three-card fan (ace, two, three of hearts, bottom first).
class PeekFixture {
public:
    // The cards take values 0, 1 and 2 in order, so fan index, card value and bottom-up position
    // all agree at the start.
    explicit PeekFixture(int allowance, int cards = 3) {
        for (int i = 0; i < cards; ++i)
            handOver.AddCard(new TCard(FS_HEARTS, static_cast<_CardValue>(i), 1));
        // fan keeps the starting pointers. It is both the key for the order lists and the list the
        // destructor frees.
        fan = handOver.Cards;
        form = std::make_unique<TPeekForm>(&owner, handOver, result);
        form->Tag = allowance;
        form->show();
    }
    // The form is reset before the cards are deleted, because its view holds the same card
    // pointers that qDeleteAll frees.
    ~PeekFixture() {
        form.reset();
        qDeleteAll(fan);
    }

    void Click(QPoint at) { QTest::mouseClick(form->CardPileViewPeek, Qt::LeftButton, {}, at); }
    // The hand-over pile as indexes into the original fan, bottom first.
    QList<int> Order() const {
        QList<int> order;
        for (TCard *card : handOver.Cards)
            order << static_cast<int>(fan.indexOf(card));
        return order;
    }
    QList<int> ViewOrder() const {
        QList<int> order;
        for (TCard *card : form->CardPileViewPeek->CardPile->Cards)
            order << static_cast<int>(fan.indexOf(card));
        return order;
    }

    // owner is the form's parent window. The form itself is held in a unique_ptr so the destructor
    // can end it first.
    QWidget owner;
    TCardPile handOver;
    QList<TCard *> fan;
    int result = 0;
    std::unique_ptr<TPeekForm> form;
};

// fake records the sounds played and supplies the screen metrics used for placement.
class PeekFormTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    // Sound is switched on once, so that an error sound reaches fake.sounds.
    void initTestCase() { SoundOn = true; }
    // The sound record is emptied before each test, so each test sees only its own sounds.
    void init() { fake.sounds.clear(); }

    // QRect::bottom is inclusive, so a bottom of height - 1 means the 21-pixel status bar sits
    // flush with the form's lower edge.
    void showingLoadsTheFanAndStartsTheThreeSeconds() {
        PeekFixture f(1);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Corvale Peek"));
        QCOMPARE(f.form->size(), QSize(447, 132));
        QCOMPARE(f.form->CardPileViewPeek->geometry(), QRect(4, 5, 365, 100));
        QCOMPARE(f.form->CardPileViewPeek->XOffset, 16.0f);
        // NumVisibleCards of -1 is checked together with the starting order, in which every card
        // of the fan is loaded in order.
        QCOMPARE(f.form->CardPileViewPeek->NumVisibleCards, -1);
        QCOMPARE(f.form->CardPileViewPeek->State, FS_EMPTY);
        QCOMPARE(f.form->btnCancel->geometry(), QRect(384, 76, 57, 29));
        QCOMPARE(f.form->btnOK->geometry(), QRect(384, 44, 57, 29));
        QCOMPARE(f.form->btnCancel->text(), QStringLiteral("&Cancel"));
        QCOMPARE(f.form->btnOK->text(), QStringLiteral("&OK"));
        QCOMPARE(f.ViewOrder(), QList<int>({0, 1, 2}));
        QVERIFY(!f.form->btnOK->isEnabled());
        QVERIFY(f.form->TimerPeek->isActive());
        QCOMPARE(f.form->TimerPeek->interval(), 3000);
        QCOMPARE(f.form->PanelStatusBar->text(), Peeking);
        const QRect status = f.form->PanelStatusBar->geometry();
        QCOMPARE(status.height(), 21);
        QCOMPARE(status.bottom(), f.form->height() - 1);
    }

    // Each click takes the card at that position to the top and keeps the rest in order. For
    // example, picking position 0 from {0, 1, 2} gives {1, 2, 0}, and a second click at position 0
    // then takes card 1, giving {2, 0, 1}.
    void pickingACardBringsItToTheTopAndKeepsTheOthersInOrder_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("bottom card") << QList<int>{0} << QList<int>{1, 2, 0};
        QTest::newRow("middle card") << QList<int>{1} << QList<int>{0, 2, 1};
        QTest::newRow("top card keeps the order") << QList<int>{2} << QList<int>{0, 1, 2};
        // Positions, not cards: the second click hits what now lies at the bottom.
        QTest::newRow("two picks, last uppermost") << QList<int>{0, 0} << QList<int>{2, 0, 1};
    }

    // After a pick, OK is enabled and the timer has stopped. result stays 0 until the dialog is
    // accepted, and a permitted pick plays no sound.
    void pickingACardBringsItToTheTopAndKeepsTheOthersInOrder() {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, order);
        PeekFixture f(1);
        for (int position : clicks)
            f.Click(OnCard(position));
        QCOMPARE(f.ViewOrder(), order);
        QCOMPARE(f.Order(), order);
        QVERIFY(f.form->btnOK->isEnabled());
        QVERIFY(!f.form->TimerPeek->isActive());
        QCOMPARE(f.form->PanelStatusBar->text(), Chosen);
        QCOMPARE(f.result, 0);
        QVERIFY(fake.sounds.isEmpty());
    }

    void withoutAnAllowanceAPickOnlySoundsTheError_data() {
        QTest::addColumn<int>("allowance");
        QTest::newRow("no draws left") << 0;
        QTest::newRow("below zero") << -1;
    }

    // With an allowance of zero or less, a pick only plays SOUND_ERROR. The order, the disabled
    // OK, the running timer and the peeking text all stay as they were.
    void withoutAnAllowanceAPickOnlySoundsTheError() {
        QFETCH(int, allowance);
        PeekFixture f(allowance);
        f.Click(OnCard(0));
        QCOMPARE(fake.sounds, QStringList{QStringLiteral("SOUND_ERROR")});
        QCOMPARE(f.Order(), QList<int>({0, 1, 2}));
        QCOMPARE(f.ViewOrder(), QList<int>({0, 1, 2}));
        QVERIFY(!f.form->btnOK->isEnabled());
        QVERIFY(f.form->TimerPeek->isActive());
        QCOMPARE(f.form->PanelStatusBar->text(), Peeking);
    }

    // With an offset of 16, the top card starts at x = 32, so x = 300 lies past every card. Only
    // the status text changes, while the order, OK and the timer stay as they were.
    void aClickBesideTheCardsOnlyChangesTheStatusText() {
        PeekFixture f(1);
        f.Click(QPoint(300, 50));
        QCOMPARE(f.Order(), QList<int>({0, 1, 2}));
        QVERIFY(!f.form->btnOK->isEnabled());
        QVERIFY(f.form->TimerPeek->isActive());
        QCOMPARE(f.form->PanelStatusBar->text(), Chosen);
    }

    // Building the fixture with 0 cards gives an empty fan. A click there leaves even the status
    // text at its peeking value.
    void anEmptyFanShowsItsMarkAndOffersNothing() {
        PeekFixture f(1, 0);
        QVERIFY(f.form->CardPileViewPeek->CardPile->Cards.isEmpty());
        f.Click(OnCard(0));
        QVERIFY(!f.form->btnOK->isEnabled());
        QVERIFY(f.form->TimerPeek->isActive());
        QCOMPARE(f.form->PanelStatusBar->text(), Peeking);
        QVERIFY(f.handOver.Cards.isEmpty());
    }

    // Six ways of closing are tried, and only OK sets result to 1.
    void onlyOKReportsAcceptance_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << 1;
        QTest::newRow("Cancel") << "cancel" << 0;
        QTest::newRow("Esc") << "esc" << 0;
        QTest::newRow("Enter works the focused Cancel") << "enter" << 0;
        QTest::newRow("close box") << "close" << 0;
        QTest::newRow("timer") << "timer" << 0;
    }

    // Except in the timer row, a card is picked first, so the other ways close a dialog whose OK
    // is enabled. Every way must hide the form and leave the timer stopped.
    void onlyOKReportsAcceptance() {
        QFETCH(QString, way);
        QFETCH(int, result);
        PeekFixture f(1);
        if (way != QLatin1String("timer"))
            f.Click(OnCard(0));
        if (way == QLatin1String("ok"))
            QTest::mouseClick(f.form->btnOK, Qt::LeftButton);
        else if (way == QLatin1String("cancel"))
            QTest::mouseClick(f.form->btnCancel, Qt::LeftButton);
        else if (way == QLatin1String("esc"))
            QTest::keyClick(f.form.get(), Qt::Key_Escape);
        else if (way == QLatin1String("enter"))
            QTest::keyClick(f.form.get(), Qt::Key_Return);
        else if (way == QLatin1String("close"))
            f.form->close();
        else // fires the timer's own signal without waiting three seconds
            QVERIFY(QMetaObject::invokeMethod(f.form->TimerPeek, "timeout"));
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.result, result);
        QVERIFY(!f.form->TimerPeek->isActive());
    }

    // Arrow keys frame a card (the first shows the top one), Enter picks it as
    // a click would and hands the focus to OK, whose Enter accepts.
    void theKeyboardPicksACardAsAClickDoes_data() {
        // Each row gives the keys pressed, the framed index after them and the final order after
        // Enter. Tracing "stops at the top": R frames 2, R stays at 2, L moves to 1, then R and R
        // return to 2 and stay there.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("framed");
        QTest::addColumn<QList<int>>("order");
        const int L = Qt::Key_Left, R = Qt::Key_Right, U = Qt::Key_Up;
        QTest::newRow("first arrow frames the top card")
            << QList<int>{L} << 2 << QList<int>{0, 1, 2};
        QTest::newRow("left to the bottom card") << QList<int>{L, L, L} << 0 << QList<int>{1, 2, 0};
        QTest::newRow("stops at the bottom")
            << QList<int>{L, L, L, L, L} << 0 << QList<int>{1, 2, 0};
        QTest::newRow("stops at the top") << QList<int>{R, R, L, R, R} << 2 << QList<int>{0, 1, 2};
        QTest::newRow("up is left") << QList<int>{U, U} << 1 << QList<int>{0, 2, 1};
    }

    // Keys go to whatever widget has the focus, starting from Cancel, which holds it when the form
    // opens.
    void theKeyboardPicksACardAsAClickDoes() {
        QFETCH(QList<int>, keys);
        QFETCH(int, framed);
        QFETCH(QList<int>, order);
        PeekFixture f(1);
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QCOMPARE(f.form->KeyCard(), -1);
        QVERIFY(f.form->CardPileViewPeek->FocusFrame().isNull());
        QVERIFY(f.form->btnCancel->hasFocus());
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(f.form->KeyCard(), framed);
        // The frame is one card wide, at x = 16 times the framed index. Framing card 1, for
        // example, gives (16, 0, 72, 100).
        QCOMPARE(f.form->CardPileViewPeek->FocusFrame(), QRect(16 * framed, 0, 72, 100));
        QVERIFY(f.form->TimerPeek->isActive()); // looking costs no time
        QCOMPARE(f.result, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.Order(), order);
        QCOMPARE(f.form->PanelStatusBar->text(), Chosen);
        QVERIFY(!f.form->TimerPeek->isActive());
        QVERIFY(f.form->btnOK->hasFocus());
        // After the pick, the framed card has moved to position 2, the top, and KeyCard follows it
        // there.
        QCOMPARE(f.form->KeyCard(), 2); // the frame follows the card to the top
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.result, 1);
    }

    // The keyboard pick goes through the same allowance check as a click. With 0 draws it plays
    // the error sound and leaves the form open and unchanged.
    void theKeyboardNeedsAnAllowanceAsTheMouseDoes() {
        PeekFixture f(0);
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form->btnCancel, Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(fake.sounds, QStringList{QStringLiteral("SOUND_ERROR")});
        QCOMPARE(f.Order(), QList<int>({0, 1, 2}));
        QVERIFY(!f.form->btnOK->isEnabled());
        QVERIFY(f.form->TimerPeek->isActive());
        QVERIFY(f.form->isVisible());
        // Esc still cancels from the framed fan.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.result, 0);
    }

    // A keyboard frame is set first, and the mouse pick then clears it, so KeyCard returns to -1.
    void aMousePressHidesTheCardFrame() {
        PeekFixture f(1);
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form->btnCancel, Qt::Key_Right);
        QVERIFY(!f.form->CardPileViewPeek->FocusFrame().isNull());
        f.Click(OnCard(0));
        QVERIFY(f.form->CardPileViewPeek->FocusFrame().isNull());
        QCOMPARE(f.form->KeyCard(), -1);
        QCOMPARE(f.Order(), QList<int>({1, 2, 0}));
    }

    // The form measures 447 by 132 and the fake screen 1024 by 768. For "centred", the place is
    // 100 + (600 - 447) / 2 = 176 and 100 + (400 - 132) / 2 = 234. In the left and top row, (300 -
    // 447) / 2 cuts -73.5 to -73, giving -373, and the form is not pulled back on screen.
    void theDialogIsCentredOverItsOwnerAndKeptOnScreen_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("centred") << QRect(100, 100, 600, 400) << QPoint(176, 234);
        QTest::newRow("odd sizes cut toward zero") << QRect(0, 0, 450, 135) << QPoint(1, 1);
        QTest::newRow("pulled back from the right and bottom edges")
            << QRect(700, 600, 600, 400) << QPoint(1024 - 447, 768 - 132);
        QTest::newRow("no correction at the left and top edges")
            << QRect(-300, -200, 300, 100) << QPoint(-373, -216);
    }

    // The position is checked straight after construction, without showing the form, so placement
    // must happen in the constructor.
    void theDialogIsCentredOverItsOwnerAndKeptOnScreen() {
        QFETCH(QRect, owner);
        QFETCH(QPoint, place);
        fake.metrics.size = QSize(1024, 768);
        QWidget window;
        window.setGeometry(owner);
        TCardPile handOver;
        int result = 0;
        TPeekForm form(&window, handOver, result);
        QCOMPARE(form.pos(), place);
    }
};

QTEST_MAIN(PeekFormTest)
#include "test_peekform.moc"
