// Stores the settings writes of one step (the first run, the Options
// dialog's OK, the end of a hand) key by key, each write replacing the file
// on its own, and then all together, in alternating rounds on one file, and
// prints the median wall time of each and their ratio. Every round starts
// from the same file, so every write changes it.
//   bench_settingswrites [rounds] [folder]

#include "settings/gamedata.h"
#include "settings/settingkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Write {
    TKeyName name;
    int value;
};

struct Step {
    const char *name;
    std::vector<Write> writes;
};

std::vector<Step> Steps() {
    std::vector<Write> firstRun;
    for (const TFirstRunValue &each : FirstRunValues)
        firstRun.push_back({each.name, each.value});
    // Options OK writes every key of the dialog; the bitmap's path is text
    // and is left out, which changes nothing in the number of writes' cost.
    const std::vector<Write> options = {{Setting::BGColor, 0x123456},
                                        {Setting::SoundEnabled, 0},
                                        {Setting::ConfirmationsEnabled, 1},
                                        {Setting::AutoFoundAces, 1},
                                        {Setting::AutoMove, 1},
                                        {Setting::ShowStatusBar, 1},
                                        {Setting::CompressLayout, 0},
                                        {Setting::BackgroundType, 2},
                                        {Setting::ImageNum, 3},
                                        {Setting::GradientDir, 1},
                                        {Setting::GradientStart, 0x10203},
                                        {Setting::GradientEnd, 0xA0B0C},
                                        {Setting::GradientQuality, 1}};
    const std::vector<Write> endOfHand = {
        {Setting::Games, 12}, {Setting::Wins, 3}, {Setting::Score, 400}};
    return {{"first run", firstRun}, {"Options OK", options}, {"end of hand", endOfHand}};
}

double Milliseconds(const QElapsedTimer &timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One round: the file as a fresh first run leaves it, then the step's writes.
double Round(const QString &folder, const Step &step, bool together) {
    QFile file(QDir(folder).filePath(QStringLiteral("Corvale.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write("[Main]\nInit=1\n") < 0)
        qFatal("cannot prepare %s", qPrintable(file.fileName()));
    file.close();
    OpenSettingsIn(folder);
    const auto writeAll = [&step] {
        for (const Write &each : step.writes)
            WriteSetting(each.name, each.value);
    };
    QElapsedTimer timer;
    timer.start();
    if (together)
        WriteSettingsTogether(writeAll);
    else
        writeAll();
    const double elapsed = Milliseconds(timer);
    CloseSettings();
    return elapsed;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir dir(argc > 2
                          ? QDir(QString::fromLocal8Bit(argv[2]))
                                .filePath(QStringLiteral("bench_settingswrites-XXXXXX"))
                          : QDir::temp().filePath(QStringLiteral("bench_settingswrites-XXXXXX")));
    if (!dir.isValid())
        qFatal("cannot make a folder to write in");
    std::printf("%-12s %6s %14s %14s %7s\n", "step", "writes", "key by key ms", "together ms",
                "ratio");
    for (const Step &step : Steps()) {
        std::vector<double> keyByKey, together;
        for (int round = 0; round < rounds; ++round) {
            keyByKey.push_back(Round(dir.path(), step, false));
            together.push_back(Round(dir.path(), step, true));
        }
        const double slow = Median(keyByKey), fast = Median(together);
        std::printf("%-12s %6zu %14.3f %14.3f %7.2f\n", step.name, step.writes.size(), slow, fast,
                    fast / slow);
    }
    return 0;
}
