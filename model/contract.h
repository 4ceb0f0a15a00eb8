#pragma once

// A caller broke a precondition (a position outside a pile, say). Debug builds
// stop at once; release builds carry on safely. Tests install a handler to
// see the report without stopping.
using ContractHandler = void (*)(const char *what);

void ReportContractViolation(const char *what);
// Returns the previous handler; nullptr restores the default.
ContractHandler SetContractHandler(ContractHandler handler);
