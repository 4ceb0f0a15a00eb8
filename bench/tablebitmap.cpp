// Builds the screen-sized table picture with each kind of background and
// reports each as a ratio to filling the same picture with one colour.
//   bench_tablebitmap [width height [rounds]]

#include "resources/resourcestore.h"
#include "tablepicture/colorword.h"
#include "tablepicture/gradient.h"
#include "tablepicture/tiling.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double MedianMilliseconds(int rounds, const std::function<void()> &work) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int width = argc > 2 ? atoi(argv[1]) : 3840;
    const int height = argc > 2 ? atoi(argv[2]) : 2160;
    const int rounds = argc > 3 ? atoi(argv[3]) : 15;
    QImage table(width, height, QImage::Format_RGB32);
    const QRect all(0, 0, width, height);
    const TGradientRect rect{0, 0, width, height};
    const QColor start = ColorFromWord(0xFF0000), end = ColorFromWord(0x800000);

    struct Case {
        const char *name;
        double goal; // 0: no goal
        std::function<void()> work;
    };
    const QImage brown = LoadBitmapResource("WALLBMP101");
    const QImage raspberry = LoadBitmapResource("WALLBMP100");
    const QImage flower = LoadBitmapResource("WALLBMP106");
    const std::vector<Case> cases{
        {"wallpaper 80x80 tiled", 2.0, [&] { TileImage(table, raspberry); }},
        {"wallpaper 160x160 tiled", 2.0, [&] { TileImage(table, brown); }},
        {"wallpaper 111x105 tiled", 2.0, [&] { TileImage(table, flower); }},
        {"gradient, plain bands", 0,
         [&] {
             QPainter p(&table);
             PaintHorizontalGradient(p, start, end, rect, 32, false);
         }},
        {"gradient, dithered across", 3.0,
         [&] {
             QPainter p(&table);
             PaintHorizontalGradient(p, start, end, rect, 16, true);
         }},
        {"gradient, dithered down", 3.0,
         [&] {
             QPainter p(&table);
             PaintVerticalGradient(p, start, end, rect, 16, true);
         }},
        {"gradient, dithered black to white", 3.0,
         [&] {
             QPainter p(&table);
             PaintHorizontalGradient(p, Qt::black, Qt::white, rect, 16, true);
         }},
    };

    // Warm up caches and lazy loads before anything is timed.
    table.fill(Qt::darkGreen);
    for (const Case &c : cases)
        c.work();

    std::printf("table picture %d x %d, median of %d rounds\n", width, height, rounds);
    int failures = 0;
    for (const Case &c : cases) {
        // Measured side by side: the one-colour fill right before each case.
        const double fill = MedianMilliseconds(rounds, [&] {
            QPainter p(&table);
            p.fillRect(all, QColor(34, 176, 102));
        });
        const double time = MedianMilliseconds(rounds, c.work);
        const double ratio = time / fill;
        const bool ok = c.goal == 0 || ratio <= c.goal;
        failures += ok ? 0 : 1;
        std::printf("  %-36s %8.2f ms  fill %6.2f ms  ratio %5.2f", c.name, time, fill, ratio);
        if (c.goal > 0)
            std::printf("  (goal <= %.1f: %s)", c.goal, ok ? "met" : "MISSED");
        std::printf("\n");
    }
    return failures == 0 ? 0 : 1;
}
