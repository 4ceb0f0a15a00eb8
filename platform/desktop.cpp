#include "platform/desktop.h"

#include <QtGlobal>

namespace {
Desktop *installed = nullptr;
}

Desktop &desktop() {
    // There is deliberately no default: a test that forgot its fake must stop
    // here rather than open a real modal box and wait for nobody.
    if (!installed)
        qFatal("No desktop is installed; call setDesktop() first");
    return *installed;
}

void setDesktop(Desktop *replacement) {
    installed = replacement;
}
