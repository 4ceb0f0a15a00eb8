/*
 * Counts each opaque colour, sets magenta aside, and keeps the rest exactly if they fit, otherwise
 * reduces them by median cut. Each pixel then takes its nearest palette entry, searched once per
 * distinct colour and cached; magenta, when present, takes index 0, which the search never picks.
 */
#include "tools/cardart/palette.h"

#include "tools/cardart/flatten.h"

#include <QHash>

#include <algorithm>

namespace {

// A distinct colour and its pixel count, which weights both the averaging and the split.
struct Entry {
    QRgb color;
    qint64 count;
};

int channel(QRgb c, int which) {
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// The channel with the widest spread in the box, and that spread.
std::pair<int, int> widestChannel(const QList<Entry> &box) {
    // Starting at -1, a box of one colour still reports channel 0 with spread 0; ties keep the
    // earlier channel. The box must not be empty.
    std::pair<int, int> best{0, -1};
    for (int which = 0; which < 3; ++which) {
        const auto [lo, hi] = std::minmax_element(box.begin(), box.end(), [&](auto &a, auto &b) {
            return channel(a.color, which) < channel(b.color, which);
        });
        const int spread = channel(hi->color, which) - channel(lo->color, which);
        if (spread > best.second)
            best = {which, spread};
    }
    return best;
}

QRgb average(const QList<Entry> &box) {
    qint64 sum[3] = {0, 0, 0};
    qint64 total = 0;
    for (const Entry &e : box) {
        for (int which = 0; which < 3; ++which)
            sum[which] += channel(e.color, which) * e.count;
        total += e.count;
    }
    // Pixel-weighted mean, rounded to nearest by adding half the total before dividing.
    return qRgb(int((sum[0] + total / 2) / total), int((sum[1] + total / 2) / total),
                int((sum[2] + total / 2) / total));
}

QList<QRgb> medianCut(QList<Entry> colors, int paletteSize) {
    QList<QList<Entry>> boxes{colors};
    // Stops at paletteSize boxes, or earlier when no box of two or more colours has any spread
    // left.
    while (boxes.size() < paletteSize) {
        auto widest = boxes.end();
        int widestSpread = 0;
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            const int spread = box->size() > 1 ? widestChannel(*box).second : 0;
            if (spread > widestSpread) {
                widestSpread = spread;
                widest = box;
            }
        }
        if (widest == boxes.end())
            break;
        QList<Entry> box = *widest;
        const int which = widestChannel(box).first;
        // The stable sort keeps colours equal on this channel in their sorted order, so the split
        // is repeatable.
        std::stable_sort(box.begin(), box.end(), [&](const Entry &a, const Entry &b) {
            return channel(a.color, which) < channel(b.color, which);
        });
        qint64 total = 0;
        for (const Entry &e : box)
            total += e.count;
        // Split where half the pixels lie on each side, keeping both halves non-empty.
        qint64 seen = 0;
        qsizetype cut = 1;
        // Example: counts 5, 1, 1, 1 (total 8, half 4) stop at cut 1, since 5 already reaches 4,
        // giving halves of one and three colours.
        while (cut < box.size() - 1 && (seen += box[cut - 1].count) < total / 2)
            ++cut;
        *widest = box.mid(0, cut);
        // Appended only after writing through widest, since growing the list can invalidate that
        // iterator.
        boxes.append(box.mid(cut));
    }
    QList<QRgb> palette;
    for (const QList<Entry> &box : boxes)
        palette.append(average(box));
    return palette;
}

int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    // Squared differences weighted 3, 4 and 2, so green differences count most.
    return dr * dr * 3 + dg * dg * 4 + db * db * 2;
}

} // namespace

QImage toPalette(const QImage &image) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> histogram;
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            ++histogram[line[x] | 0xFF000000u];
    }
    // remove returns how many entries it dropped, so hasMagenta is true when any pixel was
    // magenta, and one palette slot is held back for it.
    const bool hasMagenta = histogram.remove(TableMagenta);
    QList<Entry> colors;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        colors.append(Entry{it.key(), it.value()});
    // The hash's order changes from run to run; sorting makes the output repeatable.
    std::sort(colors.begin(), colors.end(), [](auto &a, auto &b) { return a.color < b.color; });
    const int paletteSize = hasMagenta ? 255 : 256;
    QList<QRgb> palette;
    if (colors.size() <= paletteSize) {
        for (const Entry &e : colors)
            palette.append(e.color);
    } else {
        palette = medianCut(colors, paletteSize);
    }
    // An averaged colour could land on magenta; nudge it so it never reads as the table.
    for (QRgb &c : palette) {
        c |= 0xFF000000u;
        if (c == TableMagenta)
            c = qRgb(254, 0, 255);
    }
    const int firstColor = hasMagenta ? 1 : 0;
    if (hasMagenta)
        palette.prepend(TableMagenta);

    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = in[x] | 0xFF000000u;
            if (hasMagenta && c == TableMagenta) {
                out[x] = 0;
                continue;
            }
            auto found = nearest.constFind(c);
            if (found == nearest.cend()) {
                // The search skips index 0 when magenta is present; ties keep the lower index.
                int best = firstColor;
                for (int i = firstColor; i < palette.size(); ++i) {
                    if (distance(c, palette[i]) < distance(c, palette[best]))
                        best = i;
                }
                found = nearest.insert(c, uchar(best));
            }
            out[x] = *found;
        }
    }
    return result;
}
