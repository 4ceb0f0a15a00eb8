#pragma once

#include <QIcon>
#include <QString>

// An icon of the bitmap resource NAME (and DISABLED, when given, for its
// disabled look) that reads the finer NAME@2x only when a screen of a higher
// pixel ratio first asks for it. On ordinary screens it is exactly the icon
// of the plain picture, disabled look included.
QIcon ArtIcon(const QString &name, const QString &disabled = QString());
