// Starts the game's window and a minimal Qt window alternately and reports
// the time to the first painted frame and the peak memory two seconds later,
// each as a ratio of the game to the minimal window.
//   bench_startup [rounds]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sample {
    double milliseconds = 0;
    double peakKb = 0;
};

bool Run(const QString &program, const QString &kind, const QString &settings, Sample *sample) {
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, {kind, settings});
    if (!child.waitForStarted(10000))
        return false;
    QByteArray output;
    while (!output.contains("painted\n")) {
        if (!child.waitForReadyRead(20000))
            return false;
        output += child.readAllStandardOutput();
    }
    sample->milliseconds = timer.nsecsElapsed() / 1e6;
    if (!child.waitForFinished(20000))
        return false;
    output += child.readAllStandardOutput();
    const int at = output.indexOf("peak_kb ");
    if (at < 0)
        return false;
    sample->peakKb = output.mid(at + 8).split('\n').first().toDouble();
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? atoi(argv[1]) : 7;
    const QString child = QDir(QCoreApplication::applicationDirPath())
                              .filePath(QStringLiteral("bench_startup_child"));
    // The game keeps its settings file between starts, as it does when played;
    // one start of each, not measured, writes it and warms the caches.
    QTemporaryDir settings;
    Sample warmUp;
    if (!Run(child, "corvale", settings.path(), &warmUp) ||
        !Run(child, "minimal", settings.path(), &warmUp)) {
        std::fprintf(stderr, "the windows did not start\n");
        return 2;
    }
    std::vector<double> gameTime, gamePeak, plainTime, plainPeak;
    for (int i = 0; i < rounds; ++i) {
        // Alternate which goes first, so neither always meets a warm cache.
        const QStringList order =
            i % 2 ? QStringList{"minimal", "corvale"} : QStringList{"corvale", "minimal"};
        for (const QString &kind : order) {
            Sample sample;
            if (!Run(child, kind, settings.path(), &sample)) {
                std::fprintf(stderr, "the %s window did not start\n", qPrintable(kind));
                return 2;
            }
            (kind == "corvale" ? gameTime : plainTime).push_back(sample.milliseconds);
            (kind == "corvale" ? gamePeak : plainPeak).push_back(sample.peakKb);
        }
    }
    const double timeRatio = Median(gameTime) / Median(plainTime);
    const double memoryRatio = Median(gamePeak) / Median(plainPeak);
    std::printf("median of %d starts each, alternating\n", rounds);
    std::printf(
        "  first painted frame: game %.1f ms, minimal %.1f ms, ratio %.2f (goal <= 1.2: %s)\n",
        Median(gameTime), Median(plainTime), timeRatio, timeRatio <= 1.2 ? "met" : "MISSED");
    std::printf(
        "  peak memory after 2 s: game %.0f kB, minimal %.0f kB, ratio %.2f (goal <= 1.3: %s)\n",
        Median(gamePeak), Median(plainPeak), memoryRatio, memoryRatio <= 1.3 ? "met" : "MISSED");
    return timeRatio <= 1.2 && memoryRatio <= 1.3 ? 0 : 1;
}
