// Runs on a screen of more than one device pixel per pixel (CTest sets
// QT_SCALE_FACTOR): the table, its icons and the dialogs' pictures must come
// from the finer art, not be the ordinary pictures made larger, while every
// place and size stays in the window's own pixels.
#include "dialogs/aboutform.h"
#include "dialogs/winform.h"
#include "mainformfixture.h"
#include "mainwindow/clientarea.h"
#include "resources/resourcestore.h"
#include "tablepicture/gradient.h"
#include "tablepicture/tiling.h"
#include "tests/dialogs/optionsfixture.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QtTest>

namespace {

// The share of 2 x 2 device-pixel blocks inside `area` whose four pixels are
// not all of one colour: 0 for anything drawn by doubling each pixel.
double MixedBlocks(const QImage &image, QRect area) {
    area &= image.rect();
    int mixed = 0, blocks = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2, ++blocks) {
            const QRgb c = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                     image.pixel(x + 1, y + 1) != c;
        }
    }
    return blocks ? double(mixed) / blocks : 0;
}

// A widget-relative rectangle in device pixels.
QRect DeviceRect(QRect logical, qreal ratio) {
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
}

QImage Premultiplied(const QImage &image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Pixel-doubled pictures have no mixed blocks, and picture art at these sizes
// has many: several per cent is the line between them.
constexpr double SharpShare = 0.05;

} // namespace

class FinerScreensTest : public QObject, public OptionsFixture {
    Q_OBJECT
    qreal ratio = 1;

private slots:
    void initTestCase() {
        ratio = qApp->devicePixelRatio();
        QVERIFY2(ratio > 1, "run with QT_SCALE_FACTOR above 1");
    }

    void theTableIsDrawnAtTheScreensRatioInTheSameLayout() {
        MainFormFixture f;
        f.fake.metrics.size = QSize(1024, 768);
        f.WriteIni("[Main]\nInit=1\n[Options]\nBackgroundType=1\nImageNum=2\n");
        TMainForm &form = f.Show();
        QCOMPARE(form.TableBitmap->devicePixelRatio(), ratio);
        // The part of a screen-sized picture that the window can show.
        QCOMPARE(form.TableBitmap->size(), (QSizeF(692, 529) * ratio).toSize());
        QImage whole((QSizeF(1024, 768) * ratio).toSize(), QImage::Format_RGB32);
        whole.setDevicePixelRatio(ratio);
        TileImage(whole, LoadSharpBitmapResource("WALLBMP102", ratio));
        QImage part = whole.copy(form.TableBitmap->rect());
        part.setDevicePixelRatio(ratio);
        QCOMPARE(*form.TableBitmap, part);
        // Layout stays in the window's pixels.
        QCOMPARE(form.PileViews[0]->x(), 12);
        QCOMPARE(form.PileViews[0]->size(), QSize(109, 100));
        QCOMPARE(form.PileViews[18]->x(), 605);

        const QImage shot = form.Client->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), ratio);
        const TCardPileView *fan = form.PileViews[0];
        QCOMPARE(fan->CardPile->Cards.size(), 3);
        const QRect cards = DeviceRect(fan->geometry(), ratio);
        QVERIFY2(MixedBlocks(shot, cards) > SharpShare,
                 qPrintable(QString::number(MixedBlocks(shot, cards))));
        // The wallpaper between the rows is the finer tile too.
        const QRect table = DeviceRect(QRect(0, fan->geometry().bottom() + 1, 692, 10), ratio);
        QVERIFY(MixedBlocks(shot, table) > SharpShare);
        // And the top card is not its ordinary picture made larger.
        const TCard *top = fan->CardPile->Cards.last();
        QImage plain(72, 100, QImage::Format_ARGB32_Premultiplied);
        plain.fill(Qt::black);
        {
            QPainter painter(&plain);
            top->DrawCardOnCanvas(QPoint(0, 0), painter);
        }
        const QRect topCard = DeviceRect(QRect(fan->x() + 32, fan->y(), 72, 100), ratio);
        const QImage shown = Premultiplied(shot.copy(topCard));
        const QImage larger = plain.scaled(shown.size());
        int differ = 0;
        for (int y = 4; y < shown.height() - 4; ++y)
            for (int x = 4; x < shown.width() - 4; ++x)
                differ += shown.pixel(x, y) != larger.pixel(x, y);
        QVERIFY2(differ * 20 > shown.width() * shown.height(), qPrintable(QString::number(differ)));
    }

    // A window moved to a screen of another ratio is told of its new screen,
    // or at the latest finds the old picture when it next paints.
    void theTablePictureFollowsANewRatio_data() {
        QTest::addColumn<bool>("told");
        QTest::newRow("told of the new screen") << true;
        QTest::newRow("found at the next paint") << false;
    }
    void theTablePictureFollowsANewRatio() {
        QFETCH(bool, told);
        MainFormFixture f;
        f.fake.metrics.size = QSize(800, 600);
        f.WriteIni("[Main]\nInit=1\n[Options]\nBackgroundType=3\nGradientQuality=1\n");
        TMainForm &form = f.Show();
        const QImage built = *form.TableBitmap;
        const QImage *picture = form.TableBitmap;
        // As it was on an ordinary screen.
        *form.TableBitmap = QImage(800, 600, QImage::Format_RGB32);
        form.TableBitmap->fill(Qt::red);
        if (told) {
            QEvent moved(QEvent::ScreenChangeInternal);
            QCoreApplication::sendEvent(&form, &moved);
        } else {
            form.Client->repaint();
        }
        QCOMPARE(form.TableBitmap, picture); // the pile views keep their picture
        QCOMPARE(form.TableBitmap->devicePixelRatio(), ratio);
        QCOMPARE(*form.TableBitmap, built);
        QCOMPARE(form.PileViews[3]->BackgroundBitmap, picture);
    }

    // The dithered gradient keeps its pattern in the window's pixels: at
    // ratio 2 each of its pixels is a 2 x 2 block of one colour.
    void theGradientKeepsItsPatternInTheWindowsPixels() {
        if (ratio != 2)
            QSKIP("the blocks are whole only at ratio 2");
        MainFormFixture f;
        f.fake.metrics.size = QSize(640, 480);
        f.WriteIni("[Main]\nInit=1\n[Options]\nBackgroundType=3\nGradientQuality=1\n"
                   "GradientStart=0\nGradientEnd=16777215\n");
        TMainForm &form = f.Show();
        QCOMPARE(MixedBlocks(*form.TableBitmap, form.TableBitmap->rect()), 0.0);
        QImage ordinary(640, 480, QImage::Format_RGB32);
        {
            QPainter painter(&ordinary);
            PaintHorizontalGradient(painter, Qt::black, Qt::white, TGradientRect{0, 0, 640, 480},
                                    16, true);
        }
        QImage doubled = ordinary.scaled(1280, 960);
        doubled.setDevicePixelRatio(2);
        QCOMPARE(*form.TableBitmap, doubled);
    }

    void iconsComeFromTheFinerArt() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        const QSize device = (QSizeF(16, 16) * ratio).toSize();
        struct {
            QIcon icon;
            QIcon::Mode mode;
            const char *art;
        } cases[] = {
            {form.btnNewHand->icon(), QIcon::Normal, "GLYPH_NEWHAND"},
            {form.btnShuffle->icon(), QIcon::Normal, "GLYPH_SHUFFLE"},
            {form.btnShuffle->icon(), QIcon::Disabled, "GLYPH_SHUFFLE_DISABLED"},
            {form.mnuGameOptions->icon(), QIcon::Normal, "MENUICON0"},
            {form.mnuHelpAbout->icon(), QIcon::Normal, "MENUICON5"},
        };
        for (const auto &c : cases) {
            const QPixmap pixmap = c.icon.pixmap(QSize(16, 16), ratio, c.mode);
            QCOMPARE(pixmap.size(), device);
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            const QImage fine = LoadSharpBitmapResource(c.art, ratio);
            QCOMPARE(fine.devicePixelRatio(), 2.0);
            if (ratio == 2)
                QCOMPARE(Premultiplied(pixmap.toImage()), Premultiplied(fine));
            QVERIFY2(MixedBlocks(pixmap.toImage(), QRect(QPoint(0, 0), device)) > SharpShare,
                     c.art);
        }
        const QPixmap window = QApplication::windowIcon().pixmap(QSize(32, 32), ratio);
        QCOMPARE(window.size(), (QSizeF(32, 32) * ratio).toSize());
        QVERIFY(MixedBlocks(window.toImage(), window.rect()) > SharpShare);
    }

    void theWonPictureIsTheFinerOne() {
        FakeDesktop installed;
        TWinForm form;
        form.show();
        const QPixmap picture = form.Image1->pixmap();
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(300, 230));
        QVERIFY(MixedBlocks(picture.toImage(), picture.rect()) > SharpShare);
        if (ratio == 2)
            QCOMPARE(
                picture.toImage().convertToFormat(QImage::Format_RGB32),
                LoadSharpBitmapResource("WINPICTURE", 2).convertToFormat(QImage::Format_RGB32));
        const QImage shot = form.grab().toImage();
        QVERIFY(MixedBlocks(shot, shot.rect()) > SharpShare);
    }

    void theOptionsSampleIsDrawnAtTheScreensRatio() {
        setUp();
        openWith("BackgroundType=1\nImageNum=2\n");
        showDialog();
        const QImage &preview = dialog->PreviewImage();
        QCOMPARE(preview.devicePixelRatio(), ratio);
        QCOMPARE(preview.size(), (QSizeF(dialog->ImageWallpaper->size()) * ratio).toSize());
        QVERIFY(MixedBlocks(preview, preview.rect()) > SharpShare);
        const QImage sample = dialog->CardPileView1->grab().toImage();
        QVERIFY(MixedBlocks(sample, sample.rect()) > SharpShare);
        tearDown();
        freeImages();
    }

    void theAboutBoxPaintsAtTheScreensRatio() {
        FakeDesktop installed;
        TAboutForm box;
        box.show();
        QVERIFY(box.AboutPicture.has_value());
        QCOMPARE(box.AboutPicture->devicePixelRatio(), ratio);
        const QPixmap icon = box.imgIcon->pixmap();
        QCOMPARE(icon.devicePixelRatio(), ratio);
        QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
        QVERIFY(MixedBlocks(icon.toImage(), icon.rect()) > SharpShare);
        const QImage shot = box.grab().toImage();
        QVERIFY(MixedBlocks(shot, DeviceRect(box.imgIcon->geometry(), ratio)) > SharpShare);
        box.hide();
    }
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    FinerScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_finerscreens.moc"
