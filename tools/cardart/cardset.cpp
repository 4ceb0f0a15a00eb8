/*
 * Renders each numbered card bitmap and writes the whole set. renderArt builds metrics for the
 * size and ratio, draws onto a transparent layer and flattens that onto magenta. drawArt decodes
 * the number range into a face, the joker, a back or a pile mark. writeAllArt runs over both
 * ratios, both sizes and every number, saving each as a palette PNG.
 */
#include "tools/cardart/cardset.h"

#include "tools/cardart/cardbacks.h"
#include "tools/cardart/cardface.h"
#include "tools/cardart/courtfigure.h"
#include "tools/cardart/flatten.h"
#include "tools/cardart/joker.h"
#include "tools/cardart/markart.h"
#include "tools/cardart/numbercard.h"
#include "tools/cardart/palette.h"
#include "tools/cardart/suitpaths.h"

#include <QDir>
#include <QPainter>

namespace {

const char *const rankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void drawFace(QPainter &painter, const CardMetrics &m, _CardSuit suit, _CardValue value) {
    drawBlankFace(painter, m);
    // Jack, queen and king get a portrait; lower values get pips.
    if (value >= FS_JACK)
        drawCourtPortrait(painter, m, suit, value);
    else
        drawPips(painter, m, suit, value);
    // rankNames is indexed by value, so values run from 0 for the ace to 12 for the king.
    drawCornerIndex(painter, m, QString::fromLatin1(rankNames[value]), suitColor(suit),
                    [suit](QPainter &p, QPointF centre, qreal size) {
                        p.setRenderHint(QPainter::Antialiasing);
                        drawSuit(p, suit, centre, size);
                    });
}

void drawArt(QPainter &painter, const CardMetrics &m, int number) {
    if (number < JokerArt) {
        // For example 127 gives index 27: suit 2, value 1, the two of diamonds.
        const int index = number - FirstFaceArt;
        drawFace(painter, m, _CardSuit(index / 13), _CardValue(index % 13));
    } else if (number == JokerArt) {
        drawBlankFace(painter, m);
        drawJoker(painter, m);
    } else if (number < FirstMarkArt) {
        // 153 to 155 become back designs 0 to 2.
        drawCardBack(painter, m, number - FirstBackArt);
    } else {
        // 156 to 160 become pile marks 0 to 4; any higher number also falls here.
        drawPileMark(painter, m, PileMark(number - FirstMarkArt));
    }
}

} // namespace

int faceArtNumber(_CardSuit suit, _CardValue value) {
    // The inverse of drawArt's decoding: the ace of clubs is 100, the king of hearts 151.
    return FirstFaceArt + suit * 13 + value;
}

QString artFileName(int number, ArtSize size, int ratio) {
    return QStringLiteral("%1FSCARD%2%3.png")
        .arg(size == ArtSize::Small ? "S" : "")
        .arg(number)
        .arg(ratio > 1 ? QStringLiteral("@%1x").arg(ratio) : QString());
}

QImage renderArt(int number, ArtSize size, int ratio) {
    const CardMetrics m = metricsFor(size, ratio);
    QImage drawing = blankLayer(m);
    QPainter painter(&drawing);
    drawArt(painter, m, number);
    painter.end();
    return flattenOntoMagenta(drawing);
}

bool writeAllArt(const QString &folder, QString &error) {
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    // The first failed write stops the run; files written before it stay in the folder.
    for (int ratio : {1, SharpArtRatio}) {
        for (ArtSize size : {ArtSize::Large, ArtSize::Small}) {
            for (int number = FirstFaceArt; number <= LastArt; ++number) {
                const QString path = dir.filePath(artFileName(number, size, ratio));
                // A PNG quality of 0 asks Qt for the strongest compression.
                if (!toPalette(renderArt(number, size, ratio)).save(path, "PNG", 0)) {
                    error = QStringLiteral("cannot write %1").arg(path);
                    return false;
                }
            }
        }
    }
    return true;
}
