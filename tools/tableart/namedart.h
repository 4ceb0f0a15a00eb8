#pragma once

#include <QImage>
#include <QList>
#include <QString>

// A picture and the resource name it is stored under (NAME.png).
struct NamedArt {
    QString name;
    QImage image;
};

using ArtList = QList<NamedArt>;
