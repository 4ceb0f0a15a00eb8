// The Options dialog's sample background and pile, and the choosers behind it.
#include "optionsfixture.h"

#include "dialogs/optionscolorpanel.h"
#include "pileview/cardpileview.h"
#include "resources/resourcestore.h"
#include "settings/gamedata.h"
#include "tablepicture/colorword.h"
#include "tablepicture/gradient.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Each test function and each data row runs between the fixture's setUp and tearDown, through init
// and cleanup, and freeImages runs once after the last test. The tests open the Options dialog
// with a settings text, read its sample preview and pile view, and read back what OK stored.
class OptionsSampleTest : public QObject, public OptionsFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void cleanupTestCase() { freeImages(); }

    // The out-of-range values 8 and -1 cover the ends around the eight valid indexes 0 to 7. In
    // both rows the list has no current row (-1), while the sample still tiles wallpaper 0.
    void theWallpaperListShowsTheEightNamesAndTheStoredOne_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("shown"); // the wallpaper the sample tiles
        QTest::newRow("first") << 0 << 0 << 0;
        QTest::newRow("last") << 7 << 7 << 7;
        QTest::newRow("too large: no selection, first wallpaper shown") << 8 << -1 << 0;
        QTest::newRow("negative: no selection, first wallpaper shown") << -1 << -1 << 0;
    }
    // The expected preview is built from resources, not from the dialog. For the row "last", shown
    // is 7, so the test tiles the bitmap WALLBMP107.
    void theWallpaperListShowsTheEightNamesAndTheStoredOne() {
        QFETCH(int, stored);
        QFETCH(int, selected);
        QFETCH(int, shown);
        // BackgroundType=1 selects the wallpaper kind, so the preview is a tiled resource bitmap.
        openWith("BackgroundType=1\nImageNum=" + QByteArray::number(stored) + "\n");
        showDialog();
        QCOMPARE(dialog->ListBoxWallpaper->count(), 8);
        // Each entry must be the resource string 100 + i cut to its first 24 characters. Entry 3,
        // for example, comes from string 103.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(dialog->ListBoxWallpaper->item(i)->text(),
                     LoadResourceString(100 + i).left(24));
        QCOMPARE(dialog->ListBoxWallpaper->currentRow(), selected);
        const QImage expected =
            Tiled(LoadBitmapResource(QStringLiteral("WALLBMP%1").arg(100 + shown)));
        QCOMPARE(shownPreview(), expected);
        // The pile view must point at the dialog's own preview image. Checking the address, and
        // not only the pixels, proves that the view draws that very image.
        QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_BITMAP);
        QCOMPARE(dialog->CardPileView1->BackgroundBitmap, &dialog->PreviewImage());

        // OK stores the list's selection as it is, -1 included.
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        // The default 99 is none of the expected values, so a missing key cannot pass for a stored
        // 0, 7 or -1.
        QCOMPARE(ReadSettingInt("Options", "ImageNum", 99), selected);
    }

    void choosingAWallpaperShowsItAndSelectsTheType() {
        openWith("BackgroundType=1\nImageNum=0\n");
        showDialog();
        QListWidget *list = dialog->ListBoxWallpaper;
        // The click lands at the centre of the third row's visual rectangle, so it goes through
        // the list's own mouse handling rather than through setCurrentRow.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QCOMPARE(list->currentRow(), 2);
        QVERIFY(OptionsChanged);
        QCOMPARE(shownPreview(), Tiled(LoadBitmapResource(QStringLiteral("WALLBMP102"))));
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        QCOMPARE(ReadSettingInt("Options", "ImageNum", 99), 2);
        // BackgroundType stays 1 after OK, because choosing from the list keeps the wallpaper
        // type.
        QCOMPARE(ReadSettingInt("Options", "BackgroundType", 99), 1);
    }

    // Each row names a control by its object name, and says whether the fake colour chooser
    // reports acceptance.
    void colourChoosersChangeOnlyWhenAccepted_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Edit ... accepted") << "btnColorEdit" << true;
        QTest::newRow("Edit ... cancelled") << "btnColorEdit" << false;
        QTest::newRow("Start accepted") << "PanelStart" << true;
        QTest::newRow("Start cancelled") << "PanelStart" << false;
        QTest::newRow("End accepted") << "PanelEnd" << true;
    }
    // The solid-colour button is tested under BackgroundType=0. The gradient panels are tested
    // under type 3 with GradientQuality=0, so the sample shows plain bands whose two end pixels
    // can be checked.
    void colourChoosersChangeOnlyWhenAccepted() {
        QFETCH(QString, control);
        QFETCH(bool, accepted);
        const bool solid = control == QLatin1String("btnColorEdit");
        openWith(solid ? "BackgroundType=0\n" : "BackgroundType=3\nGradientQuality=0\n");
        showDialog();
        fake->colorAccepted = accepted;
        fake->colorAnswer = QColor(10, 20, 30);
        // word is bound to the dialog field behind the clicked control, so one comparison covers
        // all three choosers.
        std::uint32_t &word = solid                                    ? dialog->SolidColor
                              : control == QLatin1String("PanelStart") ? dialog->StartColor
                                                                       : dialog->EndColor;
        const std::uint32_t before = word;
        if (solid)
            QTest::mouseClick(dialog->btnColorEdit, Qt::LeftButton);
        else
            QTest::mouseClick(dialog->findChild<QWidget *>(control), Qt::LeftButton);
        // The fake answers QColor(10, 20, 30), which the word holds with red in the low byte: 30 =
        // 0x1E, 20 = 0x14, 10 = 0x0A, giving 0x1E140A. A cancelled chooser must leave the earlier
        // word untouched.
        const std::uint32_t expected = accepted ? 0x1E140Au : before;
        QCOMPARE(word, expected);
        // OptionsChanged is required in both the accepted and the cancelled rows.
        QVERIFY(OptionsChanged);
        if (solid) {
            QCOMPARE(panelColor(), ColorFromWord(expected));
        } else {
            QCOMPARE(dialog->findChild<TOptionsColorPanel *>(control)->Color(),
                     ColorFromWord(expected));
            // The sample follows at once: plain bands start and end in the two colours.
            const QImage preview = shownPreview();
            QCOMPARE(preview.pixelColor(0, 0), ColorFromWord(dialog->StartColor));
            // Column 194 is the last column of the 195-pixel-wide sample.
            QCOMPARE(preview.pixelColor(194, 0), ColorFromWord(dialog->EndColor));
        }
    }

    // Direction 0 is horizontal and 1 is vertical. quality turns on the dithered High Quality
    // painting.
    void theGradientSampleIsPaintedByTheTablePainter_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("quality");
        QTest::newRow("horizontal, plain") << 0 << false;
        QTest::newRow("vertical, plain") << 1 << false;
        QTest::newRow("horizontal, High Quality") << 0 << true;
        QTest::newRow("vertical, High Quality") << 1 << true;
    }
    void theGradientSampleIsPaintedByTheTablePainter() {
        QFETCH(int, direction);
        QFETCH(bool, quality);
        // The gradient runs from word 0 to word 16777215 (0xFFFFFF). The checks below read these
        // as black and white.
        openWith("BackgroundType=3\nGradientStart=0\nGradientEnd=16777215\nGradientDir=" +
                 QByteArray::number(direction) +
                 "\nGradientQuality=" + QByteArray::number(quality) + "\n");
        showDialog();
        const QImage preview = shownPreview();
        QCOMPARE(preview.size(), QSize(195, 187));
        QVERIFY(dialog->ImageWallpaper->isVisible());
        QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_BITMAP);
        QCOMPARE(dialog->CardPileView1->BackgroundBitmap, &dialog->PreviewImage());
        QCOMPARE(preview.pixelColor(0, 0), QColor(Qt::black));

        // Along the gradient plain bands only ever get lighter, 32 steps in
        // all; the dithered passes let the darker colour show between lighter
        // pixels.
        const int length = direction == 0 ? 195 : 187;
        QSet<QRgb> colours;
        int darkerSteps = 0;
        for (int i = 0; i < length; ++i) {
            const QRgb here = direction == 0 ? preview.pixel(i, 5) : preview.pixel(5, i);
            colours << here;
            if (i > 0 && qGray(here) < qGray(direction == 0 ? preview.pixel(i - 1, 5)
                                                            : preview.pixel(5, i - 1)))
                ++darkerSteps;
        }
        if (quality) {
            QVERIFY(darkerSteps > 0);
        } else {
            QCOMPARE(darkerSteps, 0);
            // The 32 distinct colours match the 32 bands passed to the painter below for plain
            // quality.
            QCOMPARE(colours.size(), 32);
            const QPoint last = direction == 0 ? QPoint(194, 0) : QPoint(0, 186);
            QCOMPARE(preview.pixelColor(last), QColor(Qt::white));
        }
        // The reference image comes from calling the table painter directly, with the same
        // rectangle, the same colours and 16 or 32 bands. The dialog's sample must match it pixel
        // for pixel.
        QImage expected(195, 187, QImage::Format_RGB32);
        QPainter canvas(&expected);
        const TGradientRect rect{0, 0, 195, 187};
        if (direction == 0)
            PaintHorizontalGradient(canvas, Qt::black, Qt::white, rect, quality ? 16 : 32, quality);
        else
            PaintVerticalGradient(canvas, Qt::black, Qt::white, rect, quality ? 16 : 32, quality);
        canvas.end();
        QCOMPARE(preview, expected);

        // Switching the quality repaints the sample at once.
        dialog->CheckBoxGradientQuality->click();
        // The new preview is compared with the copy taken before the click, so any repaint that
        // changes pixels passes.
        QVERIFY(shownPreview() != preview);
    }

    void solidColorHidesThePictureAndThePileUsesThePanelColour() {
        // BGColor=255 has only the low byte set, which the pile shows as pure red (255, 0, 0).
        openWith("BackgroundType=1\nBGColor=255\n");
        showDialog();
        QVERIFY(dialog->ImageWallpaper->isVisible());
        dialog->RadioButtonSolid->click();
        QVERIFY(!dialog->ImageWallpaper->isVisible());
        // With FS_NORMAL the pile stops drawing the bitmap, and its palette's Window colour
        // carries the solid colour instead.
        QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_NORMAL);
        QCOMPARE(dialog->CardPileView1->palette().color(QPalette::Window), QColor(255, 0, 0));
        QVERIFY(dialog->btnColorEdit->isVisible());
        QVERIFY(!dialog->ListBoxWallpaper->isVisible());
    }

    void browsingForABitmap_data() {
        QTest::addColumn<QString>("stored"); // "file", "vanished" or ""
        QTest::addColumn<QString>("answer"); // "file", "unreadable", "" or "fails"
        QTest::addColumn<bool>("pictureShown");
        QTest::newRow("an existing file chosen") << ""
                                                 << "file" << true;
        QTest::newRow("chooser cancelled keeps the stored file") << "file"
                                                                 << "" << true;
        QTest::newRow("stored file vanished, chooser cancelled") << "vanished"
                                                                 << "" << false;
        QTest::newRow("a file that is no picture") << ""
                                                   << "unreadable" << false;
        QTest::newRow("a failing chooser is ignored") << "file"
                                                      << "fails" << true;
    }
    // The test writes a picture file whose bottom-right pixel is later expected to read (0, 128,
    // 0). gone.bmp is a path in the same folder that is never created.
    void browsingForABitmap() {
        QFETCH(QString, stored);
        QFETCH(QString, answer);
        QFETCH(bool, pictureShown);
        const QString file = pictureFile(QStringLiteral("felt.bmp"), QColor(0, 128, 0));
        const QString gone = pictures.filePath(QStringLiteral("gone.bmp"));
        const QString storedPath = stored == QLatin1String("file")       ? file
                                   : stored == QLatin1String("vanished") ? gone
                                                                         : QString();
        openWith("BackgroundType=2\nBitmap=" + storedPath.toUtf8() + "\n");
        showDialog();
        QString chosen;
        if (answer == QLatin1String("file")) {
            chosen = file;
        } else if (answer == QLatin1String("unreadable")) {
            chosen = pictures.filePath(QStringLiteral("text.bmp"));
            // The file exists and carries a .bmp name, but its bytes are plain text, so it cannot
            // be loaded as a picture.
            QFile text(chosen);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a picture");
        }
        fake->fileAnswer = chosen;
        // Clearing fileAnswer while chooserFails is set makes the fake chooser fail instead of
        // cancelling.
        fake->chooserFails = answer == QLatin1String("fails");
        QTest::mouseClick(dialog->btnBitmapBrowse, Qt::LeftButton);

        QCOMPARE(fake->fileChoosers, 1);
        QCOMPARE(fake->askedFilter,
                 QStringLiteral("Bitmaps (*.bmp);;Pictures (*.bmp *.png *.jpg *.jpeg *.gif)"));
        // The chooser starts at the stored path only when that file exists. A vanished or empty
        // setting starts it with an empty path.
        QCOMPARE(fake->askedStart, stored == QLatin1String("file") ? file : QString());
        // An empty answer, from either a cancel or a failure, leaves the stored path in place.
        const QString path = chosen.isEmpty() ? storedPath : chosen;
        QCOMPARE(dialog->lblBitmapFilenameLong->text(), path);
        QCOMPARE(dialog->lblBitmapFilenameShort->text(), QFileInfo(path).fileName());
        QVERIFY(dialog->RadioButtonBitmap->isChecked());
        QVERIFY(OptionsChanged);
        QCOMPARE(dialog->ImageWallpaper->isVisible(), pictureShown);
        if (pictureShown) {
            QCOMPARE(shownPreview().pixelColor(194, 186), QColor(0, 128, 0));
            QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_BITMAP);
        } else {
            // Without a loadable picture, the panel falls back to clBtnFace and the pile to
            // FS_NORMAL.
            QCOMPARE(panelColor(), ColorFromWord(clBtnFace));
            QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_NORMAL);
        }
        // OK stores the path even when it names no readable file.
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        // The default "x" cannot equal any expected path, including the empty one.
        QCOMPARE(ReadSettingString("Options", "Bitmap", "x"), path);
        QCOMPARE(ReadSettingInt("Options", "BackgroundType", 99), 2);
    }

    // The pile's parent, geometry, offsets and state are checked once, before the first showing.
    // The loop then shows the dialog three times.
    void theSamplePileHoldsThreeFreshCardsAtEachShowing() {
        openWith(QByteArray());
        TCardPileView *view = dialog->CardPileView1;
        QCOMPARE(view->parentWidget(), dialog->PanelBackground);
        QCOMPARE(view->geometry(), QRect(80, 52, 109, 129));
        QCOMPARE(view->XOffset, 12.0f);
        QCOMPARE(view->YOffset, 12.0f);
        QCOMPARE(view->State, FS_RECYCLE);
        for (int showing = 0; showing < 3; ++showing) {
            showDialog();
            // At every showing the pile holds exactly three cards: the two lower ones face down
            // and the top one face up.
            QCOMPARE(view->CardPile->Cards.size(), 3);
            QVERIFY(!view->CardPile->Cards.at(0)->FaceUp);
            QVERIFY(!view->CardPile->Cards.at(1)->FaceUp);
            QVERIFY(view->CardPile->CardAt(PILE_TOP)->FaceUp);
            // Hiding the dialog lets the next showDialog run a fresh showing.
            dialog->hide();
        }
        // The leak check of the sanitizer build catches cards not freed here
        // or when the dialog goes.
    }
};

QTEST_MAIN(OptionsSampleTest)
#include "test_optionssample.moc"
