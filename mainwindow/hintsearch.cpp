#include "mainwindow/hintsearch.h"

#include <algorithm>

THintSearch::THintSearch(QObject *parent) : QObject(parent) {}

THintSearch::~THintSearch() {
    Cancel();
    // Each job stops within a thousand positions of seeing its flag.
    for (auto &job : cancelled)
        job->thread.join();
}

void THintSearch::Start(solver::Query query) {
    Cancel();
    auto job = std::make_unique<Job>();
    Job *raw = job.get();
    raw->serial = ++serials;
    query.cancel = &raw->cancel;
    raw->thread = std::thread([this, raw, query, solveWith = solve] {
        const solver::Result result = solveWith(query);
        // Hand the answer to the owner's thread; it decides there whether it
        // is still wanted. The owner joins this thread before it goes away.
        QMetaObject::invokeMethod(
            this, [this, serial = raw->serial, result] { Deliver(serial, result); },
            Qt::QueuedConnection);
        raw->finished = true;
    });
    current = std::move(job);
}

void THintSearch::Cancel() {
    JoinFinished();
    if (!current)
        return;
    current->cancel = true;
    cancelled.push_back(std::move(current));
}

void THintSearch::Deliver(quint64 serial, const solver::Result &result) {
    if (!current || current->serial != serial)
        return; // cancelled or replaced meanwhile
    current->thread.join();
    current.reset();
    emit Answered(result);
}

// Joins the cancelled jobs that are done, which costs no wait.
void THintSearch::JoinFinished() {
    const auto done = std::stable_partition(cancelled.begin(), cancelled.end(),
                                            [](const auto &job) { return !job->finished; });
    for (auto it = done; it != cancelled.end(); ++it)
        (*it)->thread.join();
    cancelled.erase(done, cancelled.end());
}
