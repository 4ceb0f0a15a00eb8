#pragma once

#include <QString>

class QWidget;

// The program's own help viewer: an HTML document beside the executable
// (or the compiled-in copy when the executable travels alone).
namespace HelpViewer {
// Topic 0 shows the contents; other topics jump to their anchor.
void show(QWidget *parent, int topic);
// Where the help document is looked for first.
QString helpFilePath();
} // namespace HelpViewer
