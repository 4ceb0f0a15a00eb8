#include "mainwindow/mainform.h"

#include "mainwindow/clientarea.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "resources/resourcestore.h"
#include "resources/tiles.h"
#include "settings/settingkeys.h"
#include "tablepicture/colorword.h"
#include "tablepicture/gradient.h"
#include "tablepicture/tilecache.h"
#include "tablepicture/tiling.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

void TMainForm::LoadBackground() {
    if (!TableBitmap)
        return;
    firstFrameTile = QPixmap();
    const int type = ReadSetting(Setting::BackgroundType);
    // A solid table never shows the picture: it keeps what it holds, and
    // none is made for it.
    if (type == 0)
        return;
    // Before the window's first frame, a tiled table is painted from its
    // tile and the picture is made just after that frame (FinishTableBitmap):
    // the same pixels, sooner. A gradient repeats across its direction, so
    // it has a tile too. Only where the picture would be the whole client
    // area at one device pixel a pixel, so tile and picture agree.
    const bool fromTile = !activated && TableBitmap->isNull() && type >= 1 && type <= 3 &&
                          tableRatio == 1 && TableBitmapPart() == LargestClientSize();
    // The picture, made the first time it is wanted.
    const auto picture = [this]() -> QImage & {
        if (TableBitmap->isNull())
            NewTableBitmap();
        return *TableBitmap;
    };
    if (!fromTile)
        picture();
    const qreal ratio = fromTile ? tableRatio : TableBitmap->devicePixelRatio();
    const auto lay = [&](const QString &key, const std::function<QImage()> &load) {
        if (!fromTile)
            return tableTiles.Tile(*TableBitmap, key, load);
        const QImage tile = tableTiles.Prepared(key, TableBitmapPart(), ratio, load);
        firstFrameTile = QPixmap::fromImage(tile);
        return !tile.isNull();
    };
    if (type == 1) {
        int number = ReadSetting(Setting::ImageNum);
        // Numbers without a wallpaper fall back to the first one.
        if (number > 7 || number < 0)
            number = 0;
        const QString name = QStringLiteral("WALLBMP%1").arg(100 + number);
        lay(name, [&] { return LoadSharpBitmapResource(name, ratio); });
    } else if (type == 2) {
        const QString file = ReadSetting(Setting::Bitmap);
        const auto readFile = [&] { return QImage(file); };
        // A missing or unreadable file shows the built-in tile.
        const QString key = FileKey(file);
        if (key.isEmpty() || !lay(key, readFile))
            lay(QStringLiteral("imgWallpaper"), [&] {
                if (ratio > 1)
                    return LoadSharpBitmapResource("IMGWALLPAPER", ratio);
                if (imgWallpaper->pixmap().isNull())
                    imgWallpaper->setPixmap(QPixmap::fromImage(LoadBitmapResource("IMGWALLPAPER")));
                return imgWallpaper->pixmap().toImage();
            });
    } else if (type == 3) {
        const QColor start = ColorFromWord(ReadSetting(Setting::GradientStart));
        const QColor end = ColorFromWord(ReadSetting(Setting::GradientEnd));
        const bool quality = ReadSetting(Setting::GradientQuality);
        const int direction = ReadSetting(Setting::GradientDir);
        // The bands are laid out over the whole screen; the picture holds
        // the part the window can show.
        const TGradientRect rect{0, 0, tableScreen.width(), tableScreen.height()};
        const int bands = quality ? 16 : 32;
        if (fromTile)
            firstFrameTile = QPixmap::fromImage(
                GradientTile(direction != 0, start, end, rect, bands, quality, TableBitmapPart()));
        if (firstFrameTile.isNull()) {
            QPainter painter(&picture());
            if (direction == 0)
                PaintHorizontalGradient(painter, start, end, rect, bands, quality);
            else
                PaintVerticalGradient(painter, start, end, rect, bands, quality);
        }
    }
    // With no tile at all, the table shows its colour, from a picture as ever.
    if (fromTile && firstFrameTile.isNull())
        picture();
}

void TMainForm::ApplyBackgroundMode() {
    const bool solid = ReadSetting(Setting::BackgroundType) == 0;
    for (TCardPileView *view : TablePileViews()) {
        if (solid) {
            view->BackgroundMode = FS_NORMAL;
        } else {
            view->BackgroundBitmap = TableBitmap;
            view->BackgroundTile = &firstFrameTile;
            view->BackgroundMode = FS_BITMAP;
        }
    }
}

void TMainForm::FormPaint(QPainter &canvas, const QRegion &exposed) {
    const bool solid = ReadSetting(Setting::BackgroundType) == 0;
    Bevel1->setVisible(solid);
    FollowPixelRatio();
    if (solid || !TableBitmap)
        return;
    const bool fromTile = TableBitmap->isNull() && !firstFrameTile.isNull();
    const qreal scale = TableBitmap->devicePixelRatio();
    // The pile views cover parts of the table, so what is exposed is seldom
    // one rectangle. Clipped to one rectangle at a time, the pictures are
    // copied straight; under the whole region Qt would compose them span by
    // span, handing each large piece to its thread pool and waiting for it.
    for (const QRect &part : exposed) {
        canvas.setClipRect(part);
        if (fromTile)
            DrawTilesFromCorner(canvas, part, firstFrameTile, part.topLeft());
        else
            canvas.drawImage(QRectF(part), *TableBitmap,
                             QRectF(part.x() * scale, part.y() * scale, part.width() * scale,
                                    part.height() * scale));
    }
    canvas.setClipping(false);
}

void TMainForm::FinishTableBitmap() {
    if (firstFrameTile.isNull() || !TableBitmap || !TableBitmap->isNull())
        return;
    NewTableBitmap();
    TileDevicePixels(*TableBitmap, firstFrameTile.toImage());
    firstFrameTile = QPixmap();
}

QSize TMainForm::TableBitmapPart() const {
    return LargestClientSize().boundedTo(tableScreen);
}

void TMainForm::NewTableBitmap() {
    tableRatio = devicePixelRatio();
    const QSize part = TableBitmapPart();
    *TableBitmap = QImage((QSizeF(part) * tableRatio).toSize(), QImage::Format_RGB32);
    TableBitmap->setDevicePixelRatio(tableRatio);
    TableBitmap->fill(WindowColor());
}

void TMainForm::FollowPixelRatio() {
    if (!TableBitmap)
        return;
    const qreal built = TableBitmap->isNull() ? tableRatio : TableBitmap->devicePixelRatio();
    if (qFuzzyCompare(built, devicePixelRatio()))
        return;
    // Laid out on the screen as it is now, as a picture made now would be.
    tableScreen = desktop().screen().size;
    tableRatio = devicePixelRatio();
    // A tile kept for the first frame has the old ratio's pixels.
    const bool tileKept = !firstFrameTile.isNull();
    firstFrameTile = QPixmap();
    if (TableBitmap->isNull() && !tileKept)
        return;
    // The same object is kept, so the pile views still hold the right picture.
    NewTableBitmap();
    RunGuarded(this, [this] { LoadBackground(); });
    Client->update();
}

bool TMainForm::event(QEvent *event) {
    // Qt 6.4 tells a widget of a new screen, not of a new ratio as such.
    if (event->type() == QEvent::ScreenChangeInternal)
        FollowPixelRatio();
    return QMainWindow::event(event);
}

void TMainForm::SetWindowColor(const QColor &color) {
    QPalette palette = Client->palette();
    palette.setColor(QPalette::Window, color);
    Client->setPalette(palette);
}

QColor TMainForm::WindowColor() const {
    return Client->palette().color(QPalette::Window);
}
