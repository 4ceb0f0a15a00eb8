#include "mainwindow/mainform.h"
#include "platform/desktop.h"
#include "qtplatform/qtdesktop.h"
#include "qtplatform/soundbank.h"
#include "settings/gamedata.h"
#include "tests/support/settingsfolder.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

constexpr int kRate = 22050;

// Effects by name, each followed by a wait in milliseconds.
using Steps = QList<QPair<QString, int>>;

// What the sound server plays, recorded from its null sink's monitor.
class Recording {
public:
    explicit Recording(const QString &file) : path(file) {
        parec.setStandardOutputFile(file);
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=corvale.monitor"), QStringLiteral("--raw"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                     QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=20")});
    }
    ~Recording() { Stop(); }

    // The server sends silence as well as sound, so a growing file means
    // the recording runs.
    bool Started() {
        return parec.waitForStarted(5000) &&
               QTest::qWaitFor([this] { return QFile(path).size() > 0; }, 5000);
    }
    void Stop() {
        if (parec.state() == QProcess::NotRunning)
            return;
        parec.terminate();
        parec.waitForFinished(5000);
    }
    // What could be heard, in 10 ms steps: how long in all, and how many
    // separate sounds with silence between them.
    struct Heard {
        double seconds = 0;
        int sounds = 0;
        // Also shown in the test's log, for the record.
        QByteArray Said() const {
            const QByteArray said =
                QStringLiteral("%1 sounds in %2 s").arg(sounds).arg(seconds).toUtf8();
            qInfo("%s", said.constData());
            return said;
        }
    };
    Heard Analyse() const {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {-1, -1};
        const QByteArray bytes = file.readAll();
        const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
        const qsizetype count = bytes.size() / 2;
        constexpr qsizetype step = kRate / 100;
        Heard heard;
        bool wasLoud = false;
        for (qsizetype start = 0; start + step <= count; start += step) {
            int peak = 0;
            for (qsizetype i = start; i < start + step; ++i)
                peak = std::max(peak, std::abs(int(samples[i])));
            const bool loud = peak > 300;
            heard.seconds += loud ? 0.01 : 0;
            heard.sounds += loud && !wasLoud ? 1 : 0;
            wasLoud = loud;
        }
        return heard;
    }

private:
    QString path;
    QProcess parec;
};

} // namespace

// Sound as a player hears it, through a real sound server (see
// with-pulseaudio) and the real desktop: the cascade of hand 1.
class PulseAudioSoundTest : public QObject {
    Q_OBJECT
    QtDesktop real{QStringList{QStringLiteral(CORVALE_SOUND_MODULE_FILE)}};

private slots:
    void initTestCase() { setDesktop(&real); }
    void cleanupTestCase() { setDesktop(nullptr); }

    void theCascadeIsHeardEffectByEffect_data() {
        QTest::addColumn<bool>("soundEnabled");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        // Six effects of about 0.24 s, 250 ms apart, each heard on its own.
        QTest::newRow("sound on") << true << 6 << 1.0 << 1.8;
        QTest::newRow("sound off") << false << 0 << 0.0 << 0.0;
    }

    void theCascadeIsHeardEffectByEffect() {
        QFETCH(bool, soundEnabled);
        QFETCH(int, sounds);
        QFETCH(double, least);
        QFETCH(double, most);
        SettingsFolder folder;
        folder.write(QByteArray("[Main]\nInit=1\n[Options]\nAutoMove=1\nConfirmationsEnabled=0\n"
                                "SoundEnabled=") +
                     (soundEnabled ? "1" : "0") + "\n");
        auto form = std::make_unique<TMainForm>(nullptr, folder.path());
        form->show();
        QTRY_VERIFY_WITH_TIMEOUT(form->windowTitle().contains("[Hand Number"), 5000);
        form->StartHand(1);
        // The deal's own sounds end and every effect has loaded.
        QTest::qWait(1500);

        Recording recording(folder.path() + QStringLiteral("/sound.raw"));
        QVERIFY2(recording.Started(), "parec did not record");
        // The two of hearts on fan 9 goes up and five more cards follow it.
        QTest::mouseClick(form->PileViews[9], Qt::LeftButton, {}, QPoint(20, 50));
        QCOMPARE(form->score, 10);
        QTest::qWait(800);
        recording.Stop();
        const Recording::Heard heard = recording.Analyse();
        const QByteArray said = heard.Said();
        QVERIFY2(heard.sounds == sounds, said.constData());
        QVERIFY2(heard.seconds >= least && heard.seconds <= most, said.constData());
        QVERIFY(form->close());
    }

    // Effects asked of the bank straight, and how long the recording is
    // loud.
    void effectsFromTheBankAreHeardAsOneChannel_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        // The high-score fanfare lasts over three seconds; a card played
        // into it stops it.
        QTest::newRow("a card cuts the fanfare off")
            << Steps{{"SOUND_HISCORE", 500}, {"SOUND_CARD_UP", 1500}} << 0.4 << 1.0;
        // A shuffle asks for a hundred effects in a few milliseconds;
        // however they are thinned out, the one asked for last is heard.
        Steps burst;
        for (int i = 0; i < 100; ++i)
            burst.append({i % 2 ? "SOUND_CARD_UP" : "SOUND_CARD_DOWN", 0});
        burst.append({"SOUND_HISCORE", 4000});
        QTest::newRow("the last of a burst is heard whole") << burst << 2.0 << 4.0;
    }
    void effectsFromTheBankAreHeardAsOneChannel() {
        QFETCH(Steps, steps);
        QFETCH(double, least);
        QFETCH(double, most);
        SoundBank bank({}, {QStringLiteral(CORVALE_SOUND_MODULE_FILE)});
        bank.preload();
        QCOMPARE(bank.loadedCount(), 8);
        QTemporaryDir folder;
        Recording recording(folder.filePath(QStringLiteral("sound.raw")));
        QVERIFY2(recording.Started(), "parec did not record");
        for (const auto &[name, wait] : steps) {
            bank.play(name);
            if (wait > 0)
                QTest::qWait(wait);
        }
        recording.Stop();
        const Recording::Heard heard = recording.Analyse();
        QVERIFY2(heard.seconds >= least && heard.seconds <= most, heard.Said().constData());
    }
};

QTEST_MAIN(PulseAudioSoundTest)
#include "test_pulseaudio_sound.moc"
