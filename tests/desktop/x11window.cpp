/*
 * Asks the X server and the window manager about a window by running xprop and xwininfo and
 * parsing their text output. FrameOnScreen joins the client rectangle from xwininfo with the frame
 * extents from xprop, and WaitUntilFramed polls it until it holds still.
 */
#include "x11window.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString Ask(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that has not finished within 5 s yields an empty answer, which every caller reads
    // as "not there yet".
    if (!process.waitForFinished(5000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString WindowId(const QWidget *window) {
    return QString::number(window->winId());
}

// Yields 0 when the label is absent, as on an empty answer.
int Field(const QString &text, const QString &label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) +
                                     QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

QString CaptionOnScreen(const QWidget *window) {
    const QString answer = Ask(QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(window),
                                                         QStringLiteral("_NET_WM_NAME")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("= \"(.*)\"\\s*$")).match(answer);
    return match.hasMatch() ? match.captured(1) : QString();
}

QRect FrameOnScreen(const QWidget *window) {
    const QString extents = Ask(QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(window),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    if (!match.hasMatch())
        return {};
    const int left = match.captured(1).toInt(), right = match.captured(2).toInt();
    const int top = match.captured(3).toInt(), bottom = match.captured(4).toInt();
    const QString info = Ask(QStringLiteral("xwininfo"), {QStringLiteral("-id"), WindowId(window)});
    const QRect client(Field(info, QStringLiteral("Absolute upper-left X")),
                       Field(info, QStringLiteral("Absolute upper-left Y")),
                       Field(info, QStringLiteral("Width")), Field(info, QStringLiteral("Height")));
    // For example, a client at (20, 50), 700 x 584, with extents 1, 1, 25, 1 gives a frame at (19,
    // 25), 702 x 610.
    return client.adjusted(-left, -top, right, bottom);
}

bool WaitUntilFramed(const QWidget *window) {
    QRect last;
    int still = 0;
    return QTest::qWaitFor(
        [&] {
            const QRect now = FrameOnScreen(window);
            // An empty frame or any change resets the count, so success needs three equal
            // non-empty polls in a row.
            still = (!now.isEmpty() && now == last) ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        5000);
}
