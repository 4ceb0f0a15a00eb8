#include "sparkler.h"

#include "nightscene.h"
#include "randomstream.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Where a spark thrown from the tip with this speed and heading is after t.
QPointF Flight(double speed, double heading, double t) {
    constexpr double gravity = 190;
    return kSparklerTip + QPointF(speed * std::cos(heading) * t,
                                  -speed * std::sin(heading) * t + gravity * t * t / 2);
}

// A spark's trail: bright and thin at its head, fading towards the tip.
void PaintTrail(QPainter &p, double speed, double heading, double start, double end) {
    constexpr int steps = 14;
    QPointF previous = Flight(speed, heading, start);
    for (int i = 1; i <= steps; ++i) {
        const double t = start + (end - start) * i / steps;
        const QPointF next = Flight(speed, heading, t);
        const double share = static_cast<double>(i) / steps;
        const QColor hot =
            QColor::fromRgbF(1.0, 0.75 + 0.25 * share, 0.35 + 0.6 * share, 0.15 + 0.85 * share);
        p.setPen(QPen(hot, 0.5 + share, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(previous, next);
        previous = next;
    }
}

// A tiny star where a spark bursts at the end of its flight.
void PaintBurst(QPainter &p, QPointF at, double size) {
    p.setPen(QPen(QColor(255, 255, 220, 220), 0.7));
    for (int ray = 0; ray < 4; ++ray) {
        const double a = ray * std::numbers::pi / 4 + 0.3;
        const QPointF d(size * std::cos(a), size * std::sin(a));
        p.drawLine(at - d, at + d);
    }
}

} // namespace

void PaintSparkler(QPainter &p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Plus);

    QRadialGradient glow(kSparklerTip, 46);
    glow.setColorAt(0.0, QColor(255, 230, 160, 200));
    glow.setColorAt(0.25, QColor(255, 160, 60, 90));
    glow.setColorAt(1.0, QColor(255, 120, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(kSparklerTip, 46, 46);

    RandomStream random(7);
    constexpr double degree = std::numbers::pi / 180;
    for (int i = 0; i < 90; ++i) {
        // Most sparks leave upwards and to the right, so they arc over and down.
        const double heading = random.Between(-15, 70) * degree;
        const double speed = random.Between(45, 150);
        const double end = random.Between(0.35, 1.05);
        const double start = std::max(0.0, end - random.Between(0.15, 0.45));
        PaintTrail(p, speed, heading, start, end);
        if (random.Next() < 0.45)
            PaintBurst(p, Flight(speed, heading, end), random.Between(1.2, 3.0));
    }

    QRadialGradient core(kSparklerTip, 6);
    core.setColorAt(0.0, QColor(255, 255, 255));
    core.setColorAt(0.5, QColor(255, 250, 200, 230));
    core.setColorAt(1.0, QColor(255, 200, 100, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(kSparklerTip, 6, 6);
    p.restore();
}
