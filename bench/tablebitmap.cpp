// Builds the screen-sized table picture with each kind of background and
// reports each as a ratio to filling the same picture with one colour. It
// also times what a start or a change of background pays besides: the first
// fill of a newly made picture, whose memory is touched for the first time,
// and the decoding of a tile.
//   bench_tablebitmap [width height [rounds]]

#include "resources/resourcestore.h"
#include "tablepicture/colorword.h"
#include "tablepicture/gradient.h"
#include "tablepicture/tiling.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/mman.h>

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
    // A picture file of a common photo size, as a player might choose.
    QTemporaryDir scratch;
    const QString photo = scratch.filePath(QStringLiteral("photo.bmp"));
    {
        QImage picture(1024, 768, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
        picture.save(photo);
    }
    const std::vector<Case> cases{
        {"cold first fill of a new picture", 0,
         [&] {
             // Fresh pages from the system, as a program's first large picture
             // gets them: the allocator would otherwise hand back warm ones.
             const size_t bytes = size_t(width) * height * 4;
             void *memory =
                 mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             if (memory == MAP_FAILED)
                 return;
             QImage fresh(static_cast<uchar *>(memory), width, height, QImage::Format_RGB32);
             fresh.fill(QColor(34, 176, 102));
             fresh = QImage();
             munmap(memory, bytes);
         }},
        {"decode wallpaper 160x160", 0, [&] { LoadBitmapResource("WALLBMP101"); }},
        {"decode picture file 1024x768", 0, [&] { QImage(photo).isNull(); }},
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
