// Starts the game and a minimal Qt Widgets window (bench_startup_minimal)
// alternately, on screens of 1280 x 1024 and 3840 x 2160, and reports the
// CPU time to the first frame and the peak memory as ratios of the game to
// the minimal window: for ordinary starts (the settings file kept from the
// start before) with each type of table background, and for a first start
// (no settings file). It also runs bench_actions on the large screen and
// reports the time of each player action against one frame at 60 Hz.
//   bench_startup [rounds]
// Each screen is an Xvfb server of its own, so the sizes do not depend on
// the display the benchmark itself is started on. The game loads its sound
// module after the first frame only where a sound server runs: started
// under tests/desktop/with-pulseaudio, the memory includes it.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double TimeGoal = 1.2;
constexpr double MemoryGoal = 1.3;
constexpr double FrameMs = 1000.0 / 60;

struct Screen {
    QSize size;
    std::unique_ptr<QProcess> server;
    QString display;
};

QString Program(const char *name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

// Starts Xvfb on a free display of its own choosing and learns its number.
bool StartServer(Screen &screen) {
    screen.server = std::make_unique<QProcess>();
    const QString geometry =
        QStringLiteral("%1x%2x24").arg(screen.size.width()).arg(screen.size.height());
    screen.server->start(QStringLiteral("Xvfb"),
                         {"-displayfd", "1", "-screen", "0", geometry, "-nolisten", "tcp"});
    if (!screen.server->waitForStarted(10000))
        return false;
    QByteArray number;
    while (!number.contains('\n')) {
        if (!screen.server->waitForReadyRead(20000))
            return false;
        number += screen.server->readAllStandardOutput();
    }
    screen.display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
}

QProcessEnvironment Environment(const Screen &screen) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), screen.display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char *name : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_ENABLE_HIGHDPI_SCALING", "XAUTHORITY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Runs a program to its end and collects the "name value" lines it prints.
bool Run(const QString &program, const QStringList &arguments, const Screen &screen,
         QMap<QString, double> *values) {
    QProcess child;
    child.setProcessEnvironment(Environment(screen));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForStarted(10000) || !child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 2)
            values->insert(QString::fromLatin1(words[0]), words[1].toDouble());
    }
    return child.exitStatus() == QProcess::NormalExit;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median over the rounds of each round's ratio. The two starts of a
// round run one after the other, so they share whatever else the machine
// was doing then, which the ratio of two medians taken from different
// rounds would not.
double MedianRatio(const std::vector<double> &game, const std::vector<double> &plain) {
    std::vector<double> ratios;
    for (size_t i = 0; i < game.size() && i < plain.size(); ++i)
        if (plain[i] > 0)
            ratios.push_back(game[i] / plain[i]);
    return Median(ratios);
}

// The table backgrounds, by the number the settings file keeps.
const char *const BackgroundNames[] = {"solid", "wallpaper", "picture file", "gradient"};
constexpr int FirstStart = -1;

// One kind of start on one screen: the game from its own folder, where its
// settings file lives, beside the minimal window.
struct Case {
    Screen *screen;
    int background; // or FirstStart
    QString game;   // the game's copy in a folder of its own
    std::vector<double> gameCpu, gamePeak, plainCpu, plainPeak;

    bool first() const { return background == FirstStart; }
    QString Name() const {
        const QString kind = first()
                                 ? QStringLiteral("first start")
                                 : QStringLiteral("ordinary, %1").arg(BackgroundNames[background]);
        return QStringLiteral("%1, %2 x %3")
            .arg(kind)
            .arg(screen->size.width())
            .arg(screen->size.height());
    }
    // The settings file the start before wrote, with this case's background:
    // a wallpaper is the default, so a first start shows one.
    bool ChooseBackground(const QString &picture) const {
        if (first())
            return true;
        QFile file(QFileInfo(game).dir().filePath(QStringLiteral("Corvale.ini")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray ini = file.readAll();
        file.close();
        const QByteArray wallpaper("BackgroundType=1\n");
        if (!ini.contains(wallpaper))
            return false;
        ini.replace(wallpaper, "BackgroundType=" + QByteArray::number(background) +
                                   "\nBitmap=" + picture.toLocal8Bit() + "\n");
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(ini) == ini.size();
    }
    // A first start finds no settings file, nor anything else a start
    // before left, only what was installed.
    void Prepare() const {
        if (!first())
            return;
        QDir folder = QFileInfo(game).dir();
        const QStringList installed{QFileInfo(game).fileName(),
                                    QStringLiteral(CORVALE_SOUND_MODULE_NAME)};
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            if (!installed.contains(name))
                folder.remove(name);
    }
    bool RunOnce(bool ofGame, bool record) {
        QMap<QString, double> values;
        if (ofGame)
            Prepare();
        if (!Run(ofGame ? game : Program("bench_startup_minimal"), {}, *screen, &values) ||
            !values.contains("frame_cpu_ms") || !values.contains("peak_kb")) {
            std::fprintf(stderr, "%s: the %s window did not start\n", qPrintable(Name()),
                         ofGame ? "game's" : "minimal");
            return false;
        }
        if (record) {
            (ofGame ? gameCpu : plainCpu).push_back(values["frame_cpu_ms"]);
            (ofGame ? gamePeak : plainPeak).push_back(values["peak_kb"]);
        }
        return true;
    }
};

struct Action {
    const char *key;
    const char *name;
    std::vector<double> wall, cpu;
};

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    Screen screens[2];
    screens[0].size = QSize(1280, 1024);
    screens[1].size = QSize(3840, 2160);
    for (Screen &screen : screens) {
        if (!StartServer(screen)) {
            std::fprintf(stderr, "Xvfb did not start (scripts/deps installs it)\n");
            return 2;
        }
    }
    QTemporaryDir scratch;
    // A picture of the player's own for the picture-file background.
    const QString picture = scratch.filePath(QStringLiteral("table.png"));
    if (!QFile::copy(QStringLiteral(CORVALE_BENCH_PICTURE), picture)) {
        std::fprintf(stderr, "cannot copy %s\n", CORVALE_BENCH_PICTURE);
        return 2;
    }
    std::vector<Case> cases;
    for (Screen &screen : screens) {
        for (int background : {0, 1, 2, 3, FirstStart}) {
            const QString folder =
                scratch.filePath(QStringLiteral("%1-%2").arg(screen.size.width()).arg(background));
            QDir().mkpath(folder);
            const QString game = QDir(folder).filePath(QStringLiteral("corvale"));
            if (!QFile::copy(Program("bench_startup_game"), game) ||
                !QFile::copy(Program(CORVALE_SOUND_MODULE_NAME),
                             QDir(folder).filePath(CORVALE_SOUND_MODULE_NAME))) {
                std::fprintf(stderr, "cannot copy the game to %s\n", qPrintable(folder));
                return 2;
            }
            cases.push_back(Case{&screen, background, game, {}, {}, {}, {}});
        }
    }
    Screen &large = screens[1];
    std::vector<Action> actions{
        {"options_first_open", "first Options open", {}, {}},
        {"options_open", "a later Options open", {}, {}},
        {"options_ok", "Options OK, nothing changed", {}, {}},
        {"background_choose", "choosing another background type", {}, {}},
        {"background_ok", "Options OK with another background", {}, {}},
        {"click", "a click that moves a card", {}, {}},
        {"shuffle", "a shuffle", {}, {}},
        {"new_hand", "a new hand", {}, {}},
        {"new_hand_after_move", "a new hand after a move", {}, {}},
    };
    const auto runActions = [&](bool record) {
        QTemporaryDir settings;
        QMap<QString, double> values;
        if (!Run(Program("bench_actions"), {settings.path()}, large, &values))
            return false;
        for (Action &action : actions) {
            const QString key = QString::fromLatin1(action.key);
            if (!values.contains(key + "_wall_ms"))
                return false;
            if (record) {
                action.wall.push_back(values[key + "_wall_ms"]);
                action.cpu.push_back(values[key + "_cpu_ms"]);
            }
        }
        return true;
    };

    // One start of each, not measured: it writes the ordinary starts'
    // settings files and warms the file caches.
    for (Case &c : cases) {
        if (!c.RunOnce(true, false) || !c.RunOnce(false, false))
            return 2;
        if (!c.ChooseBackground(picture)) {
            std::fprintf(stderr, "%s: cannot set the background in the settings file\n",
                         qPrintable(c.Name()));
            return 2;
        }
    }
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so neither always meets a warm cache.
        for (Case &c : cases) {
            const bool gameFirst = round % 2 == 0;
            if (!c.RunOnce(gameFirst, true) || !c.RunOnce(!gameFirst, true))
                return 2;
        }
    }
    // The actions run after every start, so that no start follows their
    // heavy run at once while its partner in the round does not. One run,
    // not measured, warms the file caches first.
    for (int round = -1; round < rounds; ++round) {
        if (!runActions(round >= 0)) {
            std::fprintf(stderr, "bench_actions failed\n");
            return 2;
        }
    }

    int missed = 0;
    std::printf("median of %d starts each, alternating with the minimal window; the ratios are "
                "the medians of each round's ratio; %s\n",
                rounds,
                qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") &&
                        QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native")
                    ? "a sound server runs"
                    : "no sound server");
    std::printf("%-38s %21s %21s %7s %7s\n", "", "CPU to first frame", "peak memory", "time",
                "memory");
    std::printf("%-38s %10s %10s %10s %10s %7s %7s\n", "", "game ms", "minimal", "game kB",
                "minimal", "ratio", "ratio");
    for (const Case &c : cases) {
        const double timeRatio = MedianRatio(c.gameCpu, c.plainCpu);
        const double memoryRatio = MedianRatio(c.gamePeak, c.plainPeak);
        const bool met = timeRatio <= TimeGoal && memoryRatio <= MemoryGoal;
        missed += met ? 0 : 1;
        std::printf("%-38s %10.1f %10.1f %10.0f %10.0f %7.2f %7.2f  %s\n", qPrintable(c.Name()),
                    Median(c.gameCpu), Median(c.plainCpu), Median(c.gamePeak), Median(c.plainPeak),
                    timeRatio, memoryRatio, met ? "met" : "MISSED");
    }
    std::printf("goals: time <= %.1f, memory <= %.1f\n\n", TimeGoal, MemoryGoal);
    std::printf("player actions at %d x %d, median of %d runs, each ending with the window "
                "repainted\n",
                large.size.width(), large.size.height(), rounds);
    std::printf("%-40s %9s %9s %14s\n", "", "wall ms", "CPU ms", "of one frame");
    for (const Action &action : actions) {
        const double wall = Median(action.wall);
        const bool met = wall <= FrameMs;
        missed += met ? 0 : 1;
        std::printf("%-40s %9.2f %9.2f %14.2f  %s\n", action.name, wall, Median(action.cpu),
                    wall / FrameMs, met ? "met" : "MISSED");
    }
    std::printf("goal: each action within one frame (%.1f ms)\n", FrameMs);
    for (Screen &screen : screens) {
        screen.server->terminate();
        screen.server->waitForFinished(5000);
    }
    return missed == 0 ? 0 : 1;
}
