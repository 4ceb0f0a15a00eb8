/*
 * Reads each compiled-in wave resource through ReadWaveFile and checks its format, channel count,
 * sample width and rate against a table. It also checks that the length in seconds is close to the
 * table's value and that the loudest sample falls within a set range. Samples turns the raw PCM
 * bytes into values from -1 to 1. For 8-bit data it treats each byte as unsigned around 128; for
 * 16-bit data it reads signed little-endian pairs.
 */
#include "resources/resourcestore.h"
#include "resources/wavefile.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {

// Sample values from -1 to 1; full scale is +-1.
QList<double> Samples(const WaveFile &wave) {
    // A trailing odd byte in 16-bit data is skipped by the loop condition.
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
        const WaveFile wave = ReadWaveFile(file.readAll());
        QCOMPARE(wave.format, 1); // PCM
        QCOMPARE(wave.channels, 1);
        QCOMPARE(wave.bits, bits);
        if (rate != 0)
            QCOMPARE(wave.rate, rate);
        // Holds even for rows whose rate column is 0.
        QVERIFY(wave.rate >= 8000);
        // Bytes divided by bytes per sample, then by the rate. For example, 441 bytes of 8-bit
        // sound at 22050 Hz gives 0.02 seconds.
        const double length = wave.data.size() / (bits / 8.0) / wave.rate;
        // The allowance is ten per cent plus a millisecond, so the 0.003-second card-down sound
        // may run from 0.0017 to 0.0043 seconds.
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
