#pragma once

#include <QColor>
#include <QImage>
#include <functional>
#include <random>

class QPainter;

// Small helpers shared by the texture painters.

double Clamp01(double value);
double SmoothStep(double edge0, double edge1, double value);
QColor Mix(const QColor &from, const QColor &to, double t);
// Brightness scaled by factor (1 keeps the colour).
QColor Scaled(const QColor &colour, double factor);

// An opaque image of `size` tile pixels, each split into ratio x ratio device
// pixels; every device pixel comes from pixel(x, y) at its top-left corner,
// in tile pixels. The image carries the ratio, so painters on it still draw
// in tile pixels.
QImage PaintPixels(QSize size, int ratio, const std::function<QColor(double x, double y)> &pixel);

// Runs motif once for the tile and once for each of its eight neighbours, the
// painter shifted by a tile each time, so shapes that cross an edge come back
// in on the opposite one and the tile repeats without seams.
void DrawWrapped(QPainter &painter, QSize tile, const std::function<void()> &motif);

// A seeded random source, so every run draws the same pictures.
class Dice {
public:
    explicit Dice(quint32 seed) : engine(seed) {}
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine);
    }

private:
    std::mt19937 engine;
};
