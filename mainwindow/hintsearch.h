#pragma once

#include "solver/solver.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Runs the solver for a hint on a thread of its own, so the window never
// waits for it. A newer request or a cancel makes an older answer void: it
// is never delivered. The answer arrives as a queued signal on the thread
// that owns this object.
class THintSearch : public QObject {
    Q_OBJECT
public:
    using SolveFunction = std::function<solver::Result(const solver::Query &)>;

    explicit THintSearch(QObject *parent = nullptr);
    ~THintSearch() override;

    void Start(solver::Query query);
    void Cancel();
    bool Running() const { return current != nullptr; }

    // The search itself; tests put a controllable one in its place.
    SolveFunction solve = solver::Solve;

signals:
    void Answered(const solver::Result &result);

private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::atomic<bool> finished{false};
        std::thread thread;
        quint64 serial = 0;
    };
    void Deliver(quint64 serial, const solver::Result &result);
    void JoinFinished();

    std::unique_ptr<Job> current;
    std::vector<std::unique_ptr<Job>> cancelled; // still winding down
    quint64 serials = 0;
};
