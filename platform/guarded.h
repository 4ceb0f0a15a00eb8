#pragma once

#include "platform/desktop.h"

#include <exception>

// Runs an event handler; an error it raises (a refused settings write, say)
// is shown in the standard error box and the program goes on.
template <typename Handler> void RunGuarded(QWidget *parent, Handler &&handler) {
    try {
        handler();
    } catch (const std::exception &error) {
        desktop().showError(parent, QString::fromUtf8(error.what()));
    }
}
