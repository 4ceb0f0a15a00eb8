#pragma once

#include <QImage>
#include <QString>

// The HTML file laid out the way the help viewer's text browser lays it out,
// at the viewer's width, for a person to proofread.
QImage HelpPreview(const QString &htmlFile, int width = 620);
