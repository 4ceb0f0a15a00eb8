#include "lettering.h"
#include "nightscene.h"
#include "sparkler.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

// The won dialog's picture: a figure with a sparkler on a hill at night,
// the congratulation across the top and the answers in the bottom corners.
int main(int argc, char **argv) {
    QGuiApplication application(argc, argv); // fonts for the lettering
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() != 1) {
        QTextStream(stderr) << "usage: winart OUT.png\n";
        return 2;
    }
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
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
