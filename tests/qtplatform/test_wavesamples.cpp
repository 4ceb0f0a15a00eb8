/*
 * Tests WaveSamples16, which turns a RIFF WAVE recording into 16-bit mono samples at a requested
 * rate, followed by a requested run of zero bytes. The helpers build recordings byte by byte. Le
 * writes little-endian integers, Chunk frames a body, Fmt builds the format chunk and Wave wraps
 * the chunks in the RIFF header. This lets each row change a single field, chunk order or length,
 * and each malformed recording must give an empty result.
 */
#include "qtplatform/wavesamples.h"

#include <QtEndian>
#include <QtTest>

namespace {

QByteArray Le(quint32 value, int bytes) {
    QByteArray out(bytes, '\0');
    // The low byte comes first, so Le(0x1234, 2) gives the bytes 34 12.
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<char>(value >> (8 * i));
    return out;
}

QByteArray Chunk(const QByteArray &id, const QByteArray &body) {
    QByteArray chunk = id + Le(static_cast<quint32>(body.size()), 4) + body;
    // A RIFF body of odd length is followed by one pad byte that its size field does not count.
    if (body.size() & 1)
        chunk += '\0';
    return chunk;
}

QByteArray Fmt(int format, int channels, int rate, int bits) {
    // This is bytes per sample frame: 2 for mono 16-bit, 4 for stereo 16-bit. The byte rate
    // written below is the rate times this value.
    const int align = channels * bits / 8;
    return Chunk("fmt ", Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) +
                             Le(align, 2) + Le(bits, 2));
}

QByteArray Wave(const QByteArray &chunks) {
    // The RIFF size counts the four-byte "WAVE" tag plus all the chunks.
    return "RIFF" + Le(static_cast<quint32>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

QByteArray Samples16(const QList<qint16> &values) {
    QByteArray out;
    for (const qint16 v : values)
        out += Le(static_cast<quint16>(v), 2);
    return out;
}

} // namespace

class WaveSamplesTest : public QObject {
    Q_OBJECT
private slots:
    void recordingsBecomeSixteenBitMonoAtTheRate_data() {
        QTest::addColumn<QByteArray>("wave");
        QTest::addColumn<QByteArray>("expected");
        // 8-bit samples are unsigned around 128. So 0x80 becomes 0, 0xff becomes 127*256, 0x00
        // becomes -128*256, and 0x40 becomes (64-128)*256 = -64*256.
        const QByteArray eightBit = QByteArray::fromHex("80ff0040");
        QTest::newRow("8-bit at half the rate: each sample twice")
            << Wave(Fmt(1, 1, 11025, 8) + Chunk("data", eightBit))
            << Samples16(
                   {0, 0, 127 * 256, 127 * 256, -128 * 256, -128 * 256, -64 * 256, -64 * 256});
        QTest::newRow("16-bit at the rate: unchanged")
            << Wave(Fmt(1, 1, 22050, 16) + Chunk("data", Samples16({1, -2, 32767, -32768})))
            << Samples16({1, -2, 32767, -32768});
        // Each left and right pair is averaged: (100+300)/2 = 200 and (-50-150)/2 = -100.
        QTest::newRow("stereo mixed to mono")
            << Wave(Fmt(1, 2, 22050, 16) + Chunk("data", Samples16({100, 300, -50, -150})))
            << Samples16({200, -100});
        QTest::newRow("twice the rate: every other sample")
            << Wave(Fmt(1, 1, 44100, 16) + Chunk("data", Samples16({1, 2, 3, 4})))
            << Samples16({1, 3});
        // LIST has a three-byte body, so Chunk pads it. The reader must step over the pad byte and
        // still find fmt after data.
        QTest::newRow("other chunks and an odd one skipped, data before fmt")
            << Wave(Chunk("LIST", "abc") + Chunk("data", Samples16({7, 8})) + Fmt(1, 1, 22050, 16))
            << Samples16({7, 8});
        // The size field claims 1000 bytes, but only four follow.
        QTest::newRow("data cut short: what is there plays")
            << Wave(Fmt(1, 1, 22050, 16) + "data" + Le(1000, 4) + Samples16({5, 6}))
            << Samples16({5, 6});
    }

    void recordingsBecomeSixteenBitMonoAtTheRate() {
        QFETCH(QByteArray, wave);
        QFETCH(QByteArray, expected);
        QCOMPARE(WaveSamples16(wave, 22050, 0), expected);
        // The silence asked for follows the sound.
        QCOMPARE(WaveSamples16(wave, 22050, 6), expected + QByteArray(6, '\0'));
    }

    void whatIsNotAPcmRecordingGivesNothing_data() {
        QTest::addColumn<QByteArray>("wave");
        const QByteArray data = Chunk("data", Samples16({1, 2}));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not RIFF") << QByteArray("RIFX").append(
            Wave(Fmt(1, 1, 22050, 16) + data).mid(4));
        QTest::newRow("not WAVE") << Wave(Fmt(1, 1, 22050, 16) + data).replace("WAVE", "AVI ");
        QTest::newRow("no fmt") << Wave(data);
        QTest::newRow("no data") << Wave(Fmt(1, 1, 22050, 16));
        QTest::newRow("compressed") << Wave(Fmt(2, 1, 22050, 16) + data);
        QTest::newRow("24-bit") << Wave(Fmt(1, 1, 22050, 24) + data);
        QTest::newRow("no channels") << Wave(Fmt(1, 0, 22050, 16) + data);
        QTest::newRow("rate 0") << Wave(Fmt(1, 1, 0, 16) + data);
        // The body has only format and channel count, four bytes, with no rate or bit width.
        QTest::newRow("fmt too short") << Wave(Chunk("fmt ", Le(1, 2) + Le(1, 2)) + data);
    }

    void whatIsNotAPcmRecordingGivesNothing() {
        QFETCH(QByteArray, wave);
        QVERIFY(WaveSamples16(wave, 22050, 8).isEmpty());
    }

    void aHugeSizeFieldIsBoundedByTheFile() {
        // A data chunk that claims 4 GiB of a 1 Hz recording holds two
        // samples; the result is those two, not gigabytes.
        const QByteArray wave =
            Wave(Fmt(1, 1, 1, 16) + "data" + Le(0xFFFFFFFFu, 4) + Samples16({9, 10}));
        // Converting rate 1 to rate 1 keeps the samples as they are, so the output is exactly the
        // two samples present.
        QCOMPARE(WaveSamples16(wave, 1, 0), Samples16({9, 10}));
    }
};

QTEST_GUILESS_MAIN(WaveSamplesTest)
#include "test_wavesamples.moc"
