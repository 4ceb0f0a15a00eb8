#include "dialogs/optionsdialog.h"
#include "mainformfixture.h"
#include "mainwindow/clientarea.h"
#include "mainwindow/statuspanels.h"
#include "resources/resourcestore.h"
#include "settings/gamedata.h"
#include "tablepicture/colorword.h"
#include "tablepicture/gradient.h"
#include "tablepicture/tiling.h"
#include "tests/support/modalanswer.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// True when the picture is the tile repeated from (0, 0), checked on a grid.
bool IsTiledWith(const QImage &picture, const QImage &tile) {
    const QImage t = tile.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); y += 37)
        for (int x = 0; x < picture.width(); x += 41)
            if (picture.pixel(x, y) != t.pixel(x % t.width(), y % t.height()))
                return false;
    return true;
}

QByteArray Options(const QByteArray &lines) {
    return "[Main]\nInit=1\n[Options]\n" + lines;
}

// The window never shows more of the table picture than its largest client
// area, nor more than the screen.
QSize ShownPart(QSize screen) {
    return QSize(692, 529).boundedTo(screen);
}

// A table picture the size of the whole screen, painted by `paint`: the
// window's picture must be its top-left part, pixel for pixel.
QImage TopLeftOfScreenSized(QSize screen, const std::function<void(QImage &)> &paint) {
    QImage whole(screen, QImage::Format_RGB32);
    whole.fill(ColorFromWord(clBtnFace));
    paint(whole);
    return whole.copy(QRect(QPoint(0, 0), ShownPart(screen)));
}

QImage Gradient(QSize screen, QColor start, QColor end, bool vertical, bool quality) {
    return TopLeftOfScreenSized(screen, [&](QImage &whole) {
        QPainter painter(&whole);
        const TGradientRect rect{0, 0, screen.width(), screen.height()};
        if (vertical)
            PaintVerticalGradient(painter, start, end, rect, quality ? 16 : 32, quality);
        else
            PaintHorizontalGradient(painter, start, end, rect, quality ? 16 : 32, quality);
    });
}

QImage Tiled(QSize screen, const QImage &tile) {
    return TopLeftOfScreenSized(screen, [&](QImage &whole) { TileImage(whole, tile); });
}

// Opens the Options dialog, checks the background type and presses OK;
// true when the dialog was there to answer.
bool AcceptOptionsWith(TMainForm &form, QRadioButton *TOptionsDialogForm::*type) {
    ModalAnswer answer(ModalAnswer::As<TOptionsDialogForm>([&](TOptionsDialogForm &dialog) {
        (dialog.*type)->click();
        dialog.OKBtn->click();
    }));
    form.mnuGameOptions->trigger();
    return answer.Answered();
}

} // namespace

class MainFormBackgroundTest : public QObject {
    Q_OBJECT
private slots:
    void aSolidTableShowsItsColourAndTheRule() {
        MainFormFixture f;
        f.WriteIni(Options("BackgroundType=0\nBGColor=255\n"));
        TMainForm &form = f.Show();
        QCOMPARE(form.WindowColor(), QColor(255, 0, 0));
        QCOMPARE(form.deck->palette().color(QPalette::Window), QColor(255, 0, 0));
        for (TCardPileView *view : form.PileViews)
            QCOMPARE(view->BackgroundMode, FS_NORMAL);
        form.Client->grab();
        QVERIFY(form.Bevel1->isVisible());
        // A table that never shows a picture has none made for it.
        QVERIFY(form.TableBitmap->isNull());
    }

    void thePictureIsTheShownPartOfAScreenSizedOne_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("painted");
        const QSize ordinary(1280, 1024), large(3840, 2160), small(640, 480);
        QTest::newRow("wallpaper")
            << ordinary << QByteArray("BackgroundType=1\nImageNum=1\n") << "WALLBMP101";
        QTest::newRow("odd-sized wallpaper, large screen")
            << large << QByteArray("BackgroundType=1\nImageNum=6\n") << "WALLBMP106";
        QTest::newRow("wallpaper, screen smaller than the window")
            << small << QByteArray("BackgroundType=1\nImageNum=2\n") << "WALLBMP102";
        QTest::newRow("bitmap file") << ordinary << QByteArray("BackgroundType=2\n") << "file";
        QTest::newRow("missing bitmap file")
            << ordinary << QByteArray("BackgroundType=2\nBitmap=/no/such.bmp\n") << "IMGWALLPAPER";
        QTest::newRow("gradient across, dithered")
            << ordinary << QByteArray("BackgroundType=3\nGradientDir=0\nGradientQuality=1\n")
            << "gradient";
        QTest::newRow("gradient across, plain")
            << ordinary << QByteArray("BackgroundType=3\nGradientDir=0\nGradientQuality=0\n")
            << "gradient";
        QTest::newRow("gradient down, dithered, large screen")
            << large << QByteArray("BackgroundType=3\nGradientDir=1\nGradientQuality=1\n")
            << "gradient";
        QTest::newRow("steep gradient down, screen smaller than the window")
            << small
            << QByteArray("BackgroundType=3\nGradientDir=1\nGradientQuality=1\n"
                          "GradientStart=0\nGradientEnd=16777215\n")
            << "gradient";
    }

    // Only the top-left part of the table picture is ever seen, so only that
    // part is made; gradients are still laid out over the whole screen, so
    // every pixel is what a screen-sized picture would show there.
    void thePictureIsTheShownPartOfAScreenSizedOne() {
        QFETCH(QSize, screen);
        QFETCH(QByteArray, options);
        QFETCH(QString, painted);
        MainFormFixture f;
        f.fake.metrics.size = screen;
        QImage picture(33, 21, QImage::Format_RGB32);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 33; ++x)
                picture.setPixelColor(x, y, QColor(x * 7, y * 11, 90));
        const QString path = f.folder.filePath(QStringLiteral("table.bmp"));
        QVERIFY(picture.save(path));
        if (painted == "file")
            options += "Bitmap=" + path.toUtf8() + "\n";
        f.WriteIni(Options(options));
        TMainForm &form = f.Show();

        QImage expected;
        if (painted == "gradient") {
            const bool vertical = ReadSettingInt("Options", "GradientDir", 0) != 0;
            const bool quality = ReadSettingInt("Options", "GradientQuality", 1) != 0;
            expected = Gradient(screen,
                                ColorFromWord(ReadSettingInt("Options", "GradientStart", 0xFF0000)),
                                ColorFromWord(ReadSettingInt("Options", "GradientEnd", 0x800000)),
                                vertical, quality);
        } else {
            expected = Tiled(screen, painted == "file" ? picture : LoadBitmapResource(painted));
        }
        QCOMPARE(form.TableBitmap->size(), ShownPart(screen));
        QCOMPARE(*form.TableBitmap, expected);
        QVERIFY(f.fake.errors.isEmpty());
    }

    // A table that starts solid gets its picture when it first shows one,
    // and keeps it, unseen, when it turns solid again.
    void aPictureIsMadeWhenTheTableFirstShowsOne() {
        MainFormFixture f;
        f.fake.metrics.size = QSize(1280, 1024);
        f.WriteIni(Options("BackgroundType=0\nImageNum=3\n"));
        TMainForm &form = f.Show();
        QVERIFY(form.TableBitmap->isNull());
        QVERIFY(AcceptOptionsWith(form, &TOptionsDialogForm::RadioButtonWallpaper));
        const QImage tiled = Tiled(QSize(1280, 1024), LoadBitmapResource("WALLBMP103"));
        QCOMPARE(*form.TableBitmap, tiled);
        QCOMPARE(form.PileViews[5]->BackgroundBitmap, form.TableBitmap);
        QVERIFY(AcceptOptionsWith(form, &TOptionsDialogForm::RadioButtonSolid));
        QCOMPARE(*form.TableBitmap, tiled);
        QCOMPARE(form.PileViews[5]->BackgroundMode, FS_NORMAL);
    }

    void wallpapersAreTiledFromTheTopLeft_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("shown");
        for (int i = 0; i < 8; ++i)
            QTest::addRow("wallpaper %d", i) << i << i;
        QTest::newRow("beyond the last") << 8 << 0;
        QTest::newRow("negative") << -1 << 0;
    }

    void wallpapersAreTiledFromTheTopLeft() {
        QFETCH(int, number);
        QFETCH(int, shown);
        MainFormFixture f;
        f.WriteIni(Options("BackgroundType=1\nImageNum=" + QByteArray::number(number) + "\n"));
        TMainForm &form = f.Show();
        const QImage tile = LoadBitmapResource(QStringLiteral("WALLBMP%1").arg(100 + shown));
        QVERIFY(!tile.isNull());
        QVERIFY(IsTiledWith(*form.TableBitmap, tile));
        QVERIFY(f.fake.errors.isEmpty());
        for (TCardPileView *view : form.PileViews) {
            QCOMPARE(view->BackgroundMode, FS_BITMAP);
            QCOMPARE(view->BackgroundBitmap, form.TableBitmap);
        }
        QCOMPARE(form.deck->BackgroundBitmap, form.TableBitmap);
        QCOMPARE(form.WindowColor(), ColorFromWord(clBtnFace));
    }

    void aBitmapFileIsTiledAndAMissingOneFallsBack_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a picture") << "picture";
        QTest::newRow("no name") << "empty";
        QTest::newRow("no such file") << "missing";
        QTest::newRow("not a picture") << "garbage";
        QTest::newRow("a folder") << "folder";
    }

    void aBitmapFileIsTiledAndAMissingOneFallsBack() {
        QFETCH(QString, kind);
        MainFormFixture f;
        QImage picture(33, 21, QImage::Format_RGB32);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 33; ++x)
                picture.setPixelColor(x, y, QColor(x * 7, y * 11, 90));
        QString path = f.folder.filePath(QStringLiteral("table.bmp"));
        if (kind == "picture")
            QVERIFY(picture.save(path));
        if (kind == "garbage") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("BM this is not a bitmap at all");
        }
        if (kind == "folder")
            QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("table.bmp")));
        if (kind == "empty")
            path.clear();
        f.WriteIni(Options("BackgroundType=2\nBitmap=" + path.toUtf8() + "\n"));
        TMainForm &form = f.Show();
        const QImage expected = kind == "picture" ? picture : LoadBitmapResource("IMGWALLPAPER");
        QCOMPARE(LoadBitmapResource("IMGWALLPAPER").size(), QSize(90, 90));
        QVERIFY(IsTiledWith(*form.TableBitmap, expected));
        QVERIFY(f.fake.errors.isEmpty());
    }

    // The table keeps its tile from one Options dialog to the next, yet a
    // picture file that was replaced, or another choice, is read again.
    void afterOptionsTheTableShowsTheFileAsItIsNow() {
        MainFormFixture f;
        const auto pattern = [](int seed) {
            QImage picture(29, 17, QImage::Format_RGB32);
            for (int y = 0; y < 17; ++y)
                for (int x = 0; x < 29; ++x)
                    picture.setPixelColor(x, y, QColor(x * 4 + seed, y * 15, seed));
            return picture;
        };
        const QString path = f.folder.filePath(QStringLiteral("table.bmp"));
        QVERIFY(pattern(0).save(path));
        f.WriteIni(Options("BackgroundType=2\nBitmap=" + path.toUtf8() + "\nImageNum=4\n"));
        TMainForm &form = f.Show();
        QVERIFY(IsTiledWith(*form.TableBitmap, pattern(0)));
        const QString replacement = f.folder.filePath(QStringLiteral("new.bmp"));
        QVERIFY(pattern(100).save(replacement));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(replacement, path));
        QVERIFY(AcceptOptionsWith(form, &TOptionsDialogForm::RadioButtonBitmap));
        QVERIFY(IsTiledWith(*form.TableBitmap, pattern(100)));
        QVERIFY(AcceptOptionsWith(form, &TOptionsDialogForm::RadioButtonWallpaper));
        QVERIFY(IsTiledWith(*form.TableBitmap, LoadBitmapResource("WALLBMP104")));
        QVERIFY(f.fake.errors.isEmpty());
    }

    void gradientsRunAcrossOrDown_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("horizontal") << 0 << false;
        QTest::newRow("vertical") << 1 << true;
        QTest::newRow("any other value is vertical") << 5 << true;
    }

    void gradientsRunAcrossOrDown() {
        QFETCH(int, direction);
        QFETCH(bool, vertical);
        MainFormFixture f;
        f.WriteIni(Options("BackgroundType=3\nGradientStart=255\nGradientEnd=16711680\n"
                           "GradientQuality=0\nGradientDir=" +
                           QByteArray::number(direction) + "\n"));
        TMainForm &form = f.Show();
        const QImage &table = *form.TableBitmap;
        const QColor red(255, 0, 0), blue(0, 0, 255);
        QCOMPARE(table.pixelColor(0, 0), red);
        // Across the screen's 1024 pixels or down its 768, whichever part of
        // them the window shows.
        QCOMPARE(table, Gradient(QSize(1024, 768), red, blue, vertical, false));
        QVERIFY(table != Gradient(QSize(1024, 768), red, blue, !vertical, false));
    }

    void theOptionsDialogChangesTheTable_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK re-applies the background and the layout") << true;
        QTest::newRow("Cancel only reloads the picture and the colour") << false;
    }

    void theOptionsDialogChangesTheTable() {
        QFETCH(bool, accept);
        MainFormFixture f;
        f.WriteIni(Options("BackgroundType=1\nImageNum=3\nBGColor=255\n"));
        TMainForm &form = f.Show();
        QCOMPARE(form.PileViews[0]->BackgroundMode, FS_BITMAP);
        ModalAnswer answer(ModalAnswer::As<TOptionsDialogForm>([&](TOptionsDialogForm &dialog) {
            dialog.RadioButtonSolid->click();
            dialog.CheckBoxStatusBar->click(); // hide the status bar
            (accept ? dialog.OKBtn : dialog.CancelBtn)->click();
        }));
        form.mnuGameOptions->trigger();
        QVERIFY(answer.Answered());
        // Either way the window takes the solid colour afterwards.
        QCOMPARE(form.WindowColor(), QColor(255, 0, 0));
        QCOMPARE(ReadSettingInt("Options", "BackgroundType", -1), accept ? 0 : 1);
        QCOMPARE(form.PileViews[0]->BackgroundMode, accept ? FS_NORMAL : FS_BITMAP);
        QCOMPARE(form.StatusBar->isVisible(), !accept);
        QCOMPARE(form.Client->height(), accept ? 509 : 529);
    }

    // After OK every pile view paints again at once, now with the new
    // picture behind its cards; none keeps the old background until a deal.
    void afterOkEveryPileViewRepaintsWithTheNewTable_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("solid to wallpaper") << 1;
        QTest::newRow("solid to gradient") << 3;
    }

    void afterOkEveryPileViewRepaintsWithTheNewTable() {
        QFETCH(int, type);
        MainFormFixture f;
        f.WriteIni(Options("BackgroundType=0\n"));
        TMainForm &form = f.Show();
        // The mode each view had when it last painted.
        struct PaintLog : QObject {
            QHash<QObject *, int> modes;
            bool eventFilter(QObject *view, QEvent *event) override {
                if (event->type() == QEvent::Paint)
                    modes[view] = static_cast<TCardPileView *>(view)->BackgroundMode;
                return false;
            }
        } log;
        QList<TCardPileView *> views(form.PileViews.begin(), form.PileViews.end());
        views << form.deck;
        for (TCardPileView *view : views)
            view->installEventFilter(&log);
        QTimer::singleShot(0, [&] {
            TOptionsDialogForm &dialog = TOptionsDialogForm::Instance();
            (type == 1 ? dialog.RadioButtonWallpaper : dialog.RadioButtonGradient)->click();
            dialog.OKBtn->click();
        });
        form.mnuGameOptions->trigger();
        QCoreApplication::processEvents();
        for (TCardPileView *view : views) {
            QCOMPARE(view->BackgroundMode, FS_BITMAP);
            QCOMPARE(log.modes.value(view, -1), int(FS_BITMAP));
        }
    }

    void theWindowShowsTheTopLeftOfThePicture() {
        MainFormFixture f;
        f.WriteIni(Options("BackgroundType=1\nImageNum=2\n"));
        TMainForm &form = f.Show();
        const QImage shown = form.Client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A spot of bare table, between the toolbar and the first row.
        QCOMPARE(shown.pixel(300, 40), form.TableBitmap->pixel(300, 40));
        QVERIFY(!form.Bevel1->isVisible());
        // A pile view shows the same picture around its cards.
        const QImage foundation =
            form.PileViews[21]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = form.PileViews[21]->pos();
        QCOMPARE(foundation.pixel(76, 104), form.TableBitmap->pixel(at.x() + 76, at.y() + 104));
    }

    // The first frame of a tiled table is painted from its tile, and the
    // picture is made only after it; painted from the picture, the table
    // looks the same to the last pixel.
    void theFirstFrameLooksAsThePictureWill_data() {
        QTest::addColumn<QByteArray>("options");
        // Flower is 111 x 105: no pile stands on a tile's edge by chance.
        QTest::newRow("wallpaper") << QByteArray("BackgroundType=1\nImageNum=6\n");
        QTest::newRow("the built-in tile for a missing file")
            << QByteArray("BackgroundType=2\nBitmap=/no/such/picture.png\n");
        QTest::newRow("gradient down, dithered")
            << QByteArray("BackgroundType=3\nGradientDir=1\nGradientQuality=1\n");
        QTest::newRow("steep gradient across, plain")
            << QByteArray("BackgroundType=3\nGradientDir=0\nGradientQuality=0\n"
                          "GradientStart=0\nGradientEnd=16777215\n");
    }
    void theFirstFrameLooksAsThePictureWill() {
        QFETCH(QByteArray, options);
        MainFormFixture f;
        f.WriteIni(Options(options));
        TMainForm &form = f.Create();
        form.show(); // nothing posted has run: the next frame is the first
        // The whole client area, and a part of it, as a later exposure paints.
        const QRect part(37, 53, 300, 200);
        const QImage first = form.Client->grab().toImage();
        const QImage firstPart = form.Client->grab(part).toImage();
        QVERIFY(form.TableBitmap->isNull());
        form.FinishTableBitmap();
        QVERIFY(!form.TableBitmap->isNull());
        const QImage later = form.Client->grab().toImage();
        QCOMPARE(later.size(), first.size());
        QVERIFY(later == first);
        QVERIFY(form.Client->grab(part).toImage() == firstPart);
        QVERIFY(f.fake.errors.isEmpty());
    }

    // Where the picture is not the whole client area at one pixel a pixel,
    // it is made before the first frame, as ever.
    void aSmallScreenGetsItsPictureBeforeTheFirstFrame() {
        MainFormFixture f;
        f.fake.metrics.size = QSize(640, 480);
        f.WriteIni(Options("BackgroundType=1\nImageNum=6\n"));
        TMainForm &form = f.Create();
        form.show();
        QVERIFY(!form.TableBitmap->isNull());
        QCOMPARE(form.TableBitmap->size(), ShownPart(QSize(640, 480)));
    }
};

QTEST_MAIN(MainFormBackgroundTest)
#include "test_mainform_background.moc"
