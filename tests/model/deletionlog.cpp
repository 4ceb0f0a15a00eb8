/*
 * Swaps global operator new and delete for malloc and free so that, between Start and Stop, each
 * non-null address freed is appended to a list Stop returns in order.
 */
#include "deletionlog.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace {
bool recording = false;
std::vector<const void *> *freed = nullptr;

// Growing the vector frees its old buffer through operator delete, so recording is paused during
// push_back to avoid re-entry.
void Note(void *p) {
    if (recording && p) {
        recording = false; // the vector itself allocates
        freed->push_back(p);
        recording = true;
    }
}
} // namespace

void *operator new(std::size_t size) {
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept {
    Note(p);
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    Note(p);
    std::free(p);
}

void DeletionLog::Start() {
    if (!freed)
        freed = new std::vector<const void *>;
    freed->clear();
    recording = true;
}

QList<const void *> DeletionLog::Stop() {
    recording = false;
    return QList<const void *>(freed->begin(), freed->end());
}
