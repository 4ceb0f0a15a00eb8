#include "lettering.h"
#include "nightscene.h"
#include "sparkler.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

// The won dialog's picture: a figure with a sparkler on a hill at night,
// the congratulation across the top and the answers in the bottom corners.
// --ratio 2 draws the same picture twice as fine, for high-density screens.
int main(int argc, char **argv) {
    QGuiApplication application(argc, argv); // fonts for the lettering
    QStringList arguments = application.arguments().mid(1);
    int ratio = 1;
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--ratio")) {
        ratio = arguments[1].toInt();
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || ratio < 1) {
        QTextStream(stderr) << "usage: winart [--ratio N] OUT.png\n";
        return 2;
    }
    QImage picture(kPictureWidth * ratio, kPictureHeight * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    PaintNightSky(p);
    PaintHill(p);
    PaintSparkler(p);
    PaintFigure(p);
    PaintLettering(p);
    p.end();
    if (!picture.save(arguments[0])) {
        QTextStream(stderr) << "cannot write " << arguments[0] << "\n";
        return 1;
    }
    return 0;
}
