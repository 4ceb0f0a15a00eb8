/*
 * Checks the drawn card art pixel by pixel. initTestCase renders every art number at both sizes
 * and at both the plain and the sharp ratio once, keyed by file name; bitmap and face only look
 * images up in that cache, so every slot reads the same renderings. The helpers measure what the
 * checks need: ink blobs by flood fill, index corners turned half round, average colours, 2 × 2
 * block statistics and the bounding box of non-magenta pixels. The last two slots write real files
 * through writeAllArt, checking both the written set and a failing folder.
 */
#include "tools/cardart/cardset.h"
#include "tools/cardart/flatten.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <queue>

namespace {

const ArtSize sizes[] = {ArtSize::Large, ArtSize::Small};

QString label(int number, ArtSize size) {
    return artFileName(number, size);
}

// Anything darker than a mid-tone counts as ink: card red (206, 16, 32) sums to 254 and passes,
// white's 765 does not, and exact magenta never does.
bool isInk(QRgb c) {
    return c != TableMagenta && qRed(c) + qGreen(c) + qBlue(c) < 450;
}
// Card red, 206 red against 16 green, clears the 80 margin by far; black and grey pixels, with
// equal channels, never do.
bool isReddish(QRgb c) {
    return qRed(c) - qGreen(c) > 80;
}
// Catches near-magenta colours that would show as a pink fringe, while the exact table colour
// itself is excluded.
bool isPinkish(QRgb c) {
    return c != TableMagenta && qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 110;
}

// The biggest single-channel gap, so one badly wrong channel is not hidden by two right ones.
int channelError(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The rasteriser may round the two rounded corners a shade differently.
int largestDifference(const QImage &a, const QImage &b) {
    // Both images are read at a's size; the callers pass images of equal size.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, channelError(a.pixel(x, y), b.pixel(x, y)));
    }
    return worst;
}

// Separate blobs of ink inside `area`, touching diagonally counting as one.
int inkBlobs(const QImage &image, const QRect &area) {
    // Breadth-first flood fill over the eight neighbours of each ink pixel; seen is indexed
    // relative to area's top-left, and each unseen ink pixel that starts a fill adds one blob.
    // Example: two pips whose ink touches only at a corner count as one.
    QList<bool> seen(area.width() * area.height(), false);
    auto index = [&](QPoint p) {
        return (p.y() - area.top()) * area.width() + p.x() - area.left();
    };
    int blobs = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[index({x, y})] || !isInk(image.pixel(x, y)))
                continue;
            ++blobs;
            std::queue<QPoint> todo;
            todo.push({x, y});
            seen[index({x, y})] = true;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (area.contains(q) && !seen[index(q)] && isInk(image.pixel(q))) {
                            seen[index(q)] = true;
                            todo.push(q);
                        }
                    }
                }
            }
        }
    }
    return blobs;
}

// The columns between the two corner indices, where the pips are.
QRect pipArea(const CardMetrics &m) {
    // Half a pip plus half a pixel beyond the outer pip column's centre, on each side of the card
    // centre.
    const qreal reach = m.pipColumnOffset + m.pipSize / 2 + 0.5;
    const int left = int(std::ceil(m.centre().x() - reach));
    // ceil on the left and floor minus one on the right keep only pixels lying wholly within
    // reach: an edge at 50.7 makes the last column 49, since pixel 50 spans 50 to 51.
    const int right = int(std::floor(m.centre().x() + reach)) - 1;
    // Rows 1 to height - 2 leave out the top and bottom rows.
    return QRect(QPoint(left, 1), QPoint(right, m.size.height() - 2));
}

QRect topLeftIndex(const CardMetrics &m) {
    // From pixel (1, 1), twice the index centre's x wide and reaching down to the suit sign's
    // centre plus its full size.
    return QRect(1, 1, int(m.indexCentreX * 2), int(m.indexSuitCentreY + m.indexSuitSize));
}

QImage turnedBottomRightIndex(const QImage &image, const CardMetrics &m) {
    const QRect tl = topLeftIndex(m);
    // The same rectangle measured from the bottom-right corner: with tl.right() 20 on a 71-wide
    // card, br starts at x 50, and mirroring both ways turns it half round to compare with the
    // top-left.
    const QRect br(m.size.width() - tl.right() - 1, m.size.height() - tl.bottom() - 1, tl.width(),
                   tl.height());
    return image.copy(br).mirrored(true, true);
}

QRgb averageColor(const QImage &image, const QRect &area) {
    qint64 r = 0, g = 0, b = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
    }
    // Plain mean over the area, which must hold at least one pixel.
    const qint64 n = qint64(area.width()) * area.height();
    return qRgb(int(r / n), int(g / n), int(b / n));
}

// Shares of 2 x 2 pixel blocks holding more than one colour: 0 for a picture
// whose every pixel was simply doubled.
double mixedBlockShare(const QImage &image) {
    int mixed = 0, blocks = 0;
    // Only blocks starting on even coordinates count; an odd last row or column is skipped.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2, ++blocks) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                ++mixed;
        }
    }
    return blocks ? double(mixed) / blocks : 0;
}

// The fine picture averaged back down over 2 x 2 blocks, magenta where most
// of a block is magenta.
QImage halved(const QImage &fine) {
    QImage half(fine.size() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            int r = 0, g = 0, b = 0, n = 0, table = 0;
            for (int k = 0; k < 4; ++k) {
                const QRgb c = fine.pixel(2 * x + k % 2, 2 * y + k / 2);
                if (c == TableMagenta) {
                    ++table;
                    continue;
                }
                r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
            }
            // A block goes to the table when three or four of its pixels are magenta; with two,
            // the two drawn pixels are averaged, so a half-covered edge stays drawn.
            half.setPixel(x, y, table > 2 || n == 0 ? TableMagenta : qRgb(r / n, g / n, b / n));
        }
    }
    return half;
}

// Bounding box of every non-magenta pixel; stays a null rectangle when the whole image is magenta.
QRect drawnPart(const QImage &image) {
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != TableMagenta)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

} // namespace

class CardArtBitmapsTest : public QObject {
    Q_OBJECT

    QHash<QString, QImage> art;

    // Looks up the cached rendering; the ratio defaults to the plain one.
    const QImage &bitmap(int number, ArtSize size, int ratio = 1) const {
        return *art.constFind(artFileName(number, size, ratio));
    }
    const QImage &face(_CardSuit suit, int value, ArtSize size) const {
        return bitmap(faceArtNumber(suit, _CardValue(value)), size);
    }

private slots:
    void initTestCase() {
        // Renders every art number from FirstFaceArt to LastArt for each size and ratio, the same
        // names everyFileIsWrittenAndReloadsAsDrawn expects on disk.
        for (int ratio : {1, SharpArtRatio}) {
            for (ArtSize size : sizes) {
                for (int number = FirstFaceArt; number <= LastArt; ++number)
                    art.insert(artFileName(number, size, ratio), renderArt(number, size, ratio));
            }
        }
    }

    void everyBitmapIsCardSizedWithExactMagentaAndNoPinkFringe() {
        for (ArtSize size : sizes) {
            const CardMetrics &m = metricsFor(size);
            for (int number = FirstFaceArt; number <= LastArt; ++number) {
                const QImage &image = bitmap(number, size);
                QCOMPARE(image.size(), m.size);
                // w and h are the last column and row, so the corner checks land on the four
                // outermost pixels.
                const int w = m.size.width() - 1, h = m.size.height() - 1;
                for (QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
                    QVERIFY2(image.pixel(corner) == TableMagenta, qPrintable(label(number, size)));
                for (int y = 0; y <= h; ++y) {
                    for (int x = 0; x <= w; ++x) {
                        QVERIFY2(qAlpha(image.pixel(x, y)) == 255 && !isPinkish(image.pixel(x, y)),
                                 qPrintable(label(number, size)));
                    }
                }
            }
        }
    }

    void facesAndBacksAreSolidInsideTheirRoundedCorners() {
        for (ArtSize size : sizes) {
            const CardMetrics &m = metricsFor(size);
            const int r = int(std::ceil(m.cornerRadius));
            // The two bands overlap in the middle and together cover the card except the four r ×
            // r corner squares, where the rounded corners may leave magenta. With r 4 on a 71 × 96
            // card, wide is rows 4 to 91 across the full width.
            const QRect wide(0, r, m.size.width(), m.size.height() - 2 * r);
            const QRect tall(r, 0, m.size.width() - 2 * r, m.size.height());
            // Numbers below FirstMarkArt are the faces and backs; the pile marks from FirstMarkArt
            // on show the table inside and are left out.
            for (int number = FirstFaceArt; number < FirstMarkArt; ++number) {
                const QImage &image = bitmap(number, size);
                for (const QRect &band : {wide, tall}) {
                    for (int y = band.top(); y <= band.bottom(); ++y) {
                        for (int x = band.left(); x <= band.right(); ++x)
                            QVERIFY2(image.pixel(x, y) != TableMagenta,
                                     qPrintable(label(number, size)));
                    }
                }
                // A thin dark border, then the card's own colour.
                QVERIFY(isInk(image.pixel(0, m.size.height() / 2)));
                QVERIFY(isInk(image.pixel(m.size.width() / 2, 0)));
            }
        }
    }

    void numberCardsShowOnePipPerRankInTheSuitColour() {
        for (ArtSize size : sizes) {
            const QRect area = pipArea(metricsFor(size));
            for (int suit = FS_CLUBS; suit <= FS_HEARTS; ++suit) {
                // Suits from FS_DIAMONDS on are treated as the red ones.
                const bool red = suit >= FS_DIAMONDS;
                // Each value should show value + 1 separate pips in the pip area, and every ink
                // pixel there must be reddish exactly on red suits.
                for (int value = FS_ACE; value <= FS_TEN; ++value) {
                    const QImage &image = face(_CardSuit(suit), value, size);
                    const QString name =
                        label(faceArtNumber(_CardSuit(suit), _CardValue(value)), size);
                    // The ornate ace of spades is one pip but several shapes.
                    if (!(suit == FS_SPADES && value == FS_ACE))
                        QVERIFY2(inkBlobs(image, area) == value + 1, qPrintable(name));
                    for (int y = area.top(); y <= area.bottom(); ++y) {
                        for (int x = area.left(); x <= area.right(); ++x) {
                            const QRgb c = image.pixel(x, y);
                            if (isInk(c))
                                QVERIFY2(isReddish(c) == red, qPrintable(name));
                        }
                    }
                }
            }
        }
    }

    void indicesReadFromBothEndsAndDifferByRank() {
        for (ArtSize size : sizes) {
            const CardMetrics &m = metricsFor(size);
            const QRect corner = topLeftIndex(m);
            for (int suit = FS_CLUBS; suit <= FS_HEARTS; ++suit) {
                QList<QImage> seen;
                for (int value = FS_ACE; value <= FS_KING; ++value) {
                    const QImage &image = face(_CardSuit(suit), value, size);
                    const QString name =
                        label(faceArtNumber(_CardSuit(suit), _CardValue(value)), size);
                    const QImage index = image.copy(corner);
                    // The turned bottom-right corner may differ from the top-left by up to 8 per
                    // channel to allow for rounding.
                    QVERIFY2(largestDifference(turnedBottomRightIndex(image, m), index) <= 8,
                             qPrintable(name));
                    QVERIFY2(!seen.contains(index), qPrintable(name));
                    seen.append(index);
                    QVERIFY2(inkBlobs(image, corner) >= 2, qPrintable(name)); // rank and suit
                    // Letters never run into the border: a white line stays inside it.
                    for (int y = int(m.cornerRadius) + 1; y < corner.bottom(); ++y)
                        QVERIFY2(image.pixel(1, y) == qRgb(255, 255, 255), qPrintable(name));
                    for (int x = int(m.cornerRadius) + 1; x < corner.right(); ++x)
                        QVERIFY2(image.pixel(x, 1) == qRgb(255, 255, 255), qPrintable(name));
                }
            }
        }
    }

    void courtCardsOfOneSuitAreClearlyDifferent() {
        for (ArtSize size : sizes) {
            // toAlignedRect takes the smallest whole-pixel rectangle holding the court frame.
            const QRect frame = metricsFor(size).courtFrame.toAlignedRect();
            for (int suit = FS_CLUBS; suit <= FS_HEARTS; ++suit) {
                for (auto [a, b] : {std::pair{FS_JACK, FS_QUEEN}, std::pair{FS_QUEEN, FS_KING},
                                    std::pair{FS_JACK, FS_KING}}) {
                    const QImage first = face(_CardSuit(suit), a, size).copy(frame);
                    const QImage second = face(_CardSuit(suit), b, size).copy(frame);
                    int differing = 0;
                    for (int y = 0; y < first.height(); ++y) {
                        for (int x = 0; x < first.width(); ++x)
                            differing += channelError(first.pixel(x, y), second.pixel(x, y)) > 60;
                    }
                    // A pixel differs when some channel moves by more than 60, and more than a
                    // quarter must differ: for a 40 × 60 frame, over 600 of its 2400 pixels.
                    QVERIFY2(
                        differing * 4 > first.width() * first.height(),
                        qPrintable(QStringLiteral("suit %1: %2 vs %3").arg(suit).arg(a).arg(b)));
                }
            }
        }
    }

    void theShownBackIsBlueAndTheOthersRedAndGreen() {
        for (ArtSize size : sizes) {
            const CardMetrics &m = metricsFor(size);
            // Two pixels inside the back's inset, so the sample lies wholly within it.
            const int in = int(m.backInset) + 2;
            const QRect pattern = QRect(QPoint(0, 0), m.size).adjusted(in, in, -in, -in);
            // The first three backs are expected to be red, blue and green in that order.
            const QRgb red = averageColor(bitmap(FirstBackArt, size), pattern);
            const QRgb blue = averageColor(bitmap(FirstBackArt + 1, size), pattern);
            const QRgb green = averageColor(bitmap(FirstBackArt + 2, size), pattern);
            QVERIFY(qRed(red) > qGreen(red) + 60 && qRed(red) > qBlue(red) + 60);
            QVERIFY(qBlue(blue) > qRed(blue) + 60 && qBlue(blue) > qGreen(blue) + 30);
            QVERIFY(qGreen(green) > qRed(green) + 40 && qGreen(green) > qBlue(green) + 20);
        }
    }

    void pileMarksShowTheTableThroughACardOutline() {
        const auto greenRing = [](QRgb c) {
            return qGreen(c) > qRed(c) + 80 && qGreen(c) > qBlue(c) + 60;
        };
        const auto redCross = [](QRgb c) {
            return qRed(c) > qGreen(c) + 120 && qRed(c) > qBlue(c) + 120;
        };
        const auto lightLine = [](QRgb c) {
            return qRed(c) + qGreen(c) + qBlue(c) > 600 && c != TableMagenta;
        };
        for (ArtSize size : sizes) {
            const CardMetrics &m = metricsFor(size);
            const QPoint centre(m.size.width() / 2, m.size.height() / 2);
            // Each of the first three marks has its own test for the colour of its lines, paired
            // by index with FirstMarkArt + i.
            const std::function<bool(QRgb)> insideMark[] = {greenRing, redCross, lightLine};
            for (int i = 0; i < 3; ++i) {
                const QImage &image = bitmap(FirstMarkArt + i, size);
                const QString name = label(FirstMarkArt + i, size);
                // The outline runs round the whole card.
                QCOMPARE(drawnPart(image), QRect(QPoint(0, 0), m.size));
                // Pixels two in from the top and left edges must be drawn, so the outline sits at
                // the card's edge rather than further in.
                QVERIFY2(image.pixel(centre.x(), 2) != TableMagenta, qPrintable(name));
                QVERIFY2(image.pixel(2, centre.y()) != TableMagenta, qPrintable(name));
                int marked = 0, table = 0;
                // Inside a six-pixel margin, which holds the outline, mark-coloured pixels must
                // outnumber the card's width yet be fewer than the table pixels.
                for (int y = 6; y < m.size.height() - 6; ++y) {
                    for (int x = 6; x < m.size.width() - 6; ++x) {
                        marked += insideMark[i](image.pixel(x, y));
                        table += image.pixel(x, y) == TableMagenta;
                    }
                }
                QVERIFY2(marked > m.size.width() && table > marked, qPrintable(name));
            }
            QVERIFY(bitmap(FirstMarkArt, size).pixel(centre) == TableMagenta); // inside the ring
            // The cross's centre lies on its crossing, so it must be red.
            QVERIFY(redCross(bitmap(FirstMarkArt + 1, size).pixel(centre)));
        }
    }

    void labelsAreSmallCentredPlates() {
        const auto yellow = [](QRgb c) {
            return qRed(c) > 200 && qGreen(c) > 180 && qBlue(c) < 120;
        };
        const auto grey = [](QRgb c) {
            return std::abs(qRed(c) - qGreen(c)) < 16 && std::abs(qGreen(c) - qBlue(c)) < 16 &&
                   qRed(c) > 120 && qRed(c) < 220;
        };
        for (ArtSize size : sizes) {
            const CardMetrics &m = metricsFor(size);
            const std::function<bool(QRgb)> plateColor[] = {yellow, grey};
            for (int i = 0; i < 2; ++i) {
                const QImage &image = bitmap(FirstMarkArt + 3 + i, size);
                const QString name = label(FirstMarkArt + 3 + i, size);
                const QRect drawn = drawnPart(image);
                // The plate must be narrower than the card and under a third of its height, and
                // its margins may differ by at most one pixel on each axis.
                QVERIFY2(drawn.width() < m.size.width() && drawn.height() * 3 < m.size.height(),
                         qPrintable(name));
                QVERIFY2(std::abs(drawn.left() - (m.size.width() - 1 - drawn.right())) <= 1,
                         qPrintable(name));
                QVERIFY2(std::abs(drawn.top() - (m.size.height() - 1 - drawn.bottom())) <= 1,
                         qPrintable(name));
                // Inside the plate, ignoring its outermost rows and columns, no table may show;
                // plate-coloured pixels must outnumber dark text pixels (channel sum under 200),
                // of which there must be more than 20.
                int plate = 0, text = 0;
                for (int y = drawn.top() + 1; y < drawn.bottom(); ++y) {
                    for (int x = drawn.left() + 1; x < drawn.right(); ++x) {
                        const QRgb c = image.pixel(x, y);
                        QVERIFY2(c != TableMagenta, qPrintable(name));
                        plate += plateColor[i](c);
                        text += qRed(c) + qGreen(c) + qBlue(c) < 200;
                    }
                }
                QVERIFY2(plate > text && text > 20, qPrintable(name));
            }
        }
    }

    // The fine set is the same card drawn again at twice the resolution: the
    // same outline and colours when averaged back down, exact magenta where
    // the table shows, and detail that a doubled small picture cannot have.
    void theFineSetIsEachCardDrawnAgainAtTwiceTheResolution() {
        for (ArtSize size : sizes) {
            const CardMetrics &m = metricsFor(size);
            for (int number = FirstFaceArt; number <= LastArt; ++number) {
                const QString name = artFileName(number, size, SharpArtRatio);
                const QImage &fine = bitmap(number, size, SharpArtRatio);
                const QImage &plain = bitmap(number, size);
                QCOMPARE(fine.size(), m.size * SharpArtRatio);
                QCOMPARE(fine.pixel(0, 0), TableMagenta);
                for (int y = 0; y < fine.height(); ++y) {
                    for (int x = 0; x < fine.width(); ++x)
                        QVERIFY2(!isPinkish(fine.pixel(x, y)), qPrintable(name));
                }
                // Averaging the fine picture back down lets each halved pixel be compared with the
                // plain picture's pixel at the same place.
                const QImage half = halved(fine);
                int tableDisagrees = 0;
                qint64 error = 0;
                for (int y = 0; y < half.height(); ++y) {
                    for (int x = 0; x < half.width(); ++x) {
                        // Disagreements about the table are counted apart; pixels drawn in both
                        // add their largest channel gap to error, and pixels that are table in
                        // both add nothing.
                        const bool table = plain.pixel(x, y) == TableMagenta;
                        if (table != (half.pixel(x, y) == TableMagenta))
                            ++tableDisagrees;
                        else if (!table)
                            error += channelError(plain.pixel(x, y), half.pixel(x, y));
                    }
                }
                const int area = m.size.width() * m.size.height();
                // Only antialiased edges may fall the other way, and the
                // unsmoothed hairlines of the lattice mark, which land on
                // other pixels when drawn finer.
                const int slack = number == FirstMarkArt + 2 ? 5 : 50;
                // Disagreements must stay under one in 50 pixels, or one in 5 for the lattice, and
                // the summed colour error below 40 per pixel of the whole card.
                QVERIFY2(tableDisagrees * slack < area, qPrintable(name));
                QVERIFY2(error < qint64(area) * 40, qPrintable(name));
                // More than 3% of 2 × 2 blocks must hold two colours, which a plain picture with
                // each pixel doubled could not reach.
                QVERIFY2(mixedBlockShare(fine) > 0.03, qPrintable(name));
            }
        }
    }

    void everyFileIsWrittenAndReloadsAsDrawn() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString error;
        QVERIFY2(writeAllArt(folder.path(), error), qPrintable(error));
        QStringList expected;
        for (int ratio : {1, SharpArtRatio}) {
            for (ArtSize size : sizes) {
                for (int number = FirstFaceArt; number <= LastArt; ++number)
                    expected.append(artFileName(number, size, ratio));
            }
        }
        // The folder must hold exactly the expected files, no fewer and no extra.
        QStringList written = QDir(folder.path()).entryList(QDir::Files);
        expected.sort();
        written.sort();
        QCOMPARE(written, expected);
        for (const QString &name : expected) {
            const QImage reloaded =
                QImage(QDir(folder.path()).filePath(name)).convertToFormat(QImage::Format_RGB32);
            const QImage &drawn = *art.constFind(name);
            QCOMPARE(reloaded.size(), drawn.size());
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    // Table pixels must match exactly after the round trip, while other colours
                    // may shift by up to 24 per channel.
                    QVERIFY2((drawn.pixel(x, y) == TableMagenta) ==
                                 (reloaded.pixel(x, y) == TableMagenta),
                             qPrintable(name));
                }
            }
            QVERIFY2(largestDifference(drawn, reloaded) <= 24, qPrintable(name));
        }
    }

    void anUnwritableFolderIsReported() {
        QTemporaryDir folder;
        // A plain file stands where a folder is needed, so the art folder beneath it cannot be
        // made; writeAllArt must fail and fill in error.
        const QString blocked = QDir(folder.path()).filePath(QStringLiteral("file"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString error;
        QVERIFY(!writeAllArt(QDir(blocked).filePath(QStringLiteral("art")), error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(CardArtBitmapsTest)
#include "test_cardart_bitmaps.moc"
