#pragma once

#include <QList>

// Records the addresses freed by the global operator delete while recording
// is on, so a test can see which objects were destroyed and in what order.
namespace DeletionLog {
void Start();
QList<const void *> Stop();
} // namespace DeletionLog
