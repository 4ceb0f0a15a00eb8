/*
 * Sends a broken-precondition report to the installed handler if there is one; otherwise debug
 * builds stop through qFatal and release builds ignore it.
 */
#include "model/contract.h"

#include <QtGlobal>

namespace {
ContractHandler current = nullptr;
}

void ReportContractViolation(const char *what) {
    if (current) {
        current(what);
        return;
    }
#ifndef QT_NO_DEBUG
    qFatal("Contract violated: %s", what);
#else
    Q_UNUSED(what);
#endif
}

ContractHandler SetContractHandler(ContractHandler handler) {
    ContractHandler previous = current;
    current = handler;
    return previous;
}
