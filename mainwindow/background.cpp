#include "mainwindow/mainform.h"

#include "mainwindow/clientarea.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "resources/resourcestore.h"
#include "settings/settingkeys.h"
#include "tablepicture/colorword.h"
#include "tablepicture/gradient.h"
#include "tablepicture/tilecache.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

void TMainForm::LoadBackground() {
    if (!TableBitmap)
        return;
    const int type = ReadSetting(Setting::BackgroundType);
    // A solid table never shows the picture: it keeps what it holds, and
    // none is made for it.
    if (type == 0)
        return;
    if (TableBitmap->isNull())
        NewTableBitmap();
    const qreal ratio = TableBitmap->devicePixelRatio();
    if (type == 1) {
        int number = ReadSetting(Setting::ImageNum);
        // Numbers without a wallpaper fall back to the first one.
        if (number > 7 || number < 0)
            number = 0;
        const QString name = QStringLiteral("WALLBMP%1").arg(100 + number);
        tableTiles.Tile(*TableBitmap, name, [&] { return LoadSharpBitmapResource(name, ratio); });
    } else if (type == 2) {
        const QString file = ReadSetting(Setting::Bitmap);
        const auto readFile = [&] { return QImage(file); };
        // A missing or unreadable file shows the built-in tile.
        const QString key = FileKey(file);
        if (key.isEmpty() || !tableTiles.Tile(*TableBitmap, key, readFile))
            tableTiles.Tile(*TableBitmap, QStringLiteral("imgWallpaper"), [&] {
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
        QPainter painter(TableBitmap);
        // The bands are laid out over the whole screen; the picture holds
        // the part the window can show.
        const TGradientRect rect{0, 0, tableScreen.width(), tableScreen.height()};
        if (direction == 0)
            PaintHorizontalGradient(painter, start, end, rect, quality ? 16 : 32, quality);
        else
            PaintVerticalGradient(painter, start, end, rect, quality ? 16 : 32, quality);
    }
}

void TMainForm::ApplyBackgroundMode() {
    const bool solid = ReadSetting(Setting::BackgroundType) == 0;
    for (TCardPileView *view : TablePileViews()) {
        if (solid) {
            view->BackgroundMode = FS_NORMAL;
        } else {
            view->BackgroundBitmap = TableBitmap;
            view->BackgroundMode = FS_BITMAP;
        }
    }
}

void TMainForm::FormPaint(QPainter &canvas, const QRect &exposed) {
    const bool solid = ReadSetting(Setting::BackgroundType) == 0;
    Bevel1->setVisible(solid);
    FollowPixelRatio();
    if (!solid && TableBitmap) {
        const qreal scale = TableBitmap->devicePixelRatio();
        canvas.drawImage(QRectF(exposed), *TableBitmap,
                         QRectF(exposed.x() * scale, exposed.y() * scale, exposed.width() * scale,
                                exposed.height() * scale));
    }
}

void TMainForm::NewTableBitmap() {
    tableRatio = devicePixelRatio();
    const QSize part = LargestClientSize().boundedTo(tableScreen);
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
    if (TableBitmap->isNull())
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
