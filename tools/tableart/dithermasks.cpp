#include "dithermasks.h"

#include "bluenoise.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int WideLength = 69;
constexpr int WideAcross = 30;
constexpr int NarrowLength = 14;
constexpr int NarrowAcross = 28;
constexpr int SolidColumns = 8;

QImage BlankMask(int width, int height) {
    QImage mask(width, height, QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(1);
    return mask;
}

QImage Transposed(const QImage &mask) {
    QImage turned = BlankMask(mask.height(), mask.width());
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            turned.setPixel(y, x, mask.pixelIndex(x, y));
    return turned;
}

} // namespace

std::vector<int> WideMaskProfile() {
    // Solid for eight columns, then an even fall from 29 to 2 over the rest.
    std::vector<int> profile(WideLength, WideAcross);
    const int last = WideLength - 1;
    for (int x = SolidColumns; x < WideLength; ++x)
        profile[x] = int(std::lround(29.0 - 27.0 * (x - SolidColumns) / (last - SolidColumns)));
    return profile;
}

std::vector<int> NarrowMaskProfile() {
    return {28, 28, 28, 20, 28, 14, 21, 14, 14, 14, 3, 14, 0, 8};
}

QImage WideHorizontalMask() {
    const std::vector<int> ranks = BlueNoiseRanks(WideLength, WideAcross, 2001);
    const std::vector<int> profile = WideMaskProfile();
    QImage mask = BlankMask(WideLength, WideAcross);
    for (int x = 0; x < WideLength; ++x) {
        // The column's black pixels are its best-spread ones: the lowest ranks.
        std::vector<int> rows(WideAcross);
        std::iota(rows.begin(), rows.end(), 0);
        std::sort(rows.begin(), rows.end(), [&](int a, int b) {
            return ranks[a * WideLength + x] < ranks[b * WideLength + x];
        });
        for (int k = 0; k < profile[x]; ++k)
            mask.setPixel(x, rows[k], 0);
    }
    return mask;
}

QImage NarrowHorizontalMask() {
    const std::vector<int> profile = NarrowMaskProfile();
    QImage mask = BlankMask(NarrowLength, NarrowAcross);
    for (int x = 0; x < NarrowLength; ++x) {
        const int count = profile[x];
        // Spread count black pixels evenly down the column (a Bresenham step);
        // shifting each column by one row makes neighbouring half-filled
        // columns a checkerboard. Over the 28 rows the count is exact.
        for (int y = 0; y < NarrowAcross; ++y) {
            const int row = y + x;
            if ((row + 1) * count / NarrowAcross != row * count / NarrowAcross)
                mask.setPixel(x, y, 0);
        }
    }
    return mask;
}

ArtList DitherMasks() {
    const QImage wide = WideHorizontalMask();
    const QImage narrow = NarrowHorizontalMask();
    return {
        {QStringLiteral("DT_DITHGRADMASK1"), wide},
        {QStringLiteral("DT_DITHGRADMASK2"), Transposed(wide)},
        {QStringLiteral("DT_DITHGRADMASK3"), narrow},
        {QStringLiteral("DT_DITHGRADMASK4"), Transposed(narrow)},
    };
}
