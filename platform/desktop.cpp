#include "platform/desktop.h"

#include "platform/qtdesktop.h"

namespace {
Desktop *installed = nullptr;
}

Desktop &desktop() {
    if (installed)
        return *installed;
    static QtDesktop real;
    return real;
}

void setDesktop(Desktop *replacement) {
    installed = replacement;
}
