#include "resources/resourcestore.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {

struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    QByteArray data;
};

// Walks the RIFF chunks; an empty result when the file is not a RIFF/WAVE file.
Wave ReadWave(const QByteArray &file) {
    Wave wave;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return wave;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const QByteArray body = file.mid(at + 8, size);
        if (id == "fmt " && body.size() >= 16) {
            wave.format = qFromLittleEndian<quint16>(body.constData());
            wave.channels = qFromLittleEndian<quint16>(body.constData() + 2);
            wave.rate = static_cast<int>(qFromLittleEndian<quint32>(body.constData() + 4));
            wave.bits = qFromLittleEndian<quint16>(body.constData() + 14);
        } else if (id == "data") {
            wave.data = body;
        }
        at += 8 + size + (size & 1);
    }
    return wave;
}

// Sample values from -1 to 1; full scale is +-1.
QList<double> Samples(const Wave &wave) {
    QList<double> samples;
    if (wave.bits == 8)
        for (char byte : wave.data)
            samples << (static_cast<quint8>(byte) - 128) / 128.0;
    else
        for (qsizetype i = 0; i + 1 < wave.data.size(); i += 2)
            samples << qFromLittleEndian<qint16>(wave.data.constData() + i) / 32768.0;
    return samples;
}

} // namespace

class WavesTest : public QObject {
    Q_OBJECT

private slots:
    void eachEffectIsAShortMonoPcmRecordingOfItsLength_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rate"); // 0 where any rate will do
        QTest::addColumn<int>("bits");
        QTest::addColumn<double>("seconds");
        QTest::newRow("shuffle") << "SOUND_SHUFFLE" << 11025 << 8 << 0.38;
        QTest::newRow("card") << "SOUND_CARD" << 22050 << 8 << 0.02;
        QTest::newRow("card up") << "SOUND_CARD_UP" << 22050 << 8 << 0.1;
        QTest::newRow("card down") << "SOUND_CARD_DOWN" << 22050 << 16 << 0.003;
        QTest::newRow("foundation") << "SOUND_FOUNDATION" << 11025 << 8 << 0.24;
        QTest::newRow("full") << "SOUND_FULL" << 0 << 8 << 0.55;
        QTest::newRow("error") << "SOUND_ERROR" << 0 << 8 << 0.08;
        QTest::newRow("high score") << "SOUND_HISCORE" << 22050 << 8 << 3.25;
    }

    void eachEffectIsAShortMonoPcmRecordingOfItsLength() {
        QFETCH(QString, name);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(double, seconds);
        QFile file(WaveResourcePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name + " is not compiled in"));
        const Wave wave = ReadWave(file.readAll());
        QCOMPARE(wave.format, 1); // PCM
        QCOMPARE(wave.channels, 1);
        QCOMPARE(wave.bits, bits);
        if (rate != 0)
            QCOMPARE(wave.rate, rate);
        QVERIFY(wave.rate >= 8000);
        const double length = wave.data.size() / (bits / 8.0) / wave.rate;
        QVERIFY2(std::abs(length - seconds) <= seconds * 0.1 + 0.001,
                 qPrintable(QString::number(length)));
        // Loud enough to hear, and never at full scale, where it would clip.
        double peak = 0;
        for (double s : Samples(wave))
            peak = std::max(peak, std::abs(s));
        QVERIFY2(peak > 0.3 && peak < 0.95, qPrintable(QString::number(peak)));
    }
};

QTEST_GUILESS_MAIN(WavesTest)
#include "test_waves.moc"
