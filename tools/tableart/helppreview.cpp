/*
 * Renders an HTML file at a fixed width onto a white image as tall as its layout; an unreadable
 * file gives a null image.
 */
#include "helppreview.h"

#include <QFile>
#include <QPainter>
#include <QTextDocument>

QImage HelpPreview(const QString &htmlFile, int width) {
    QFile file(htmlFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    document.setTextWidth(width);
    QImage page(width, int(document.size().height()) + 1, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    document.drawContents(&painter);
    return page;
}
