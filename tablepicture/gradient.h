#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

// Two-colour gradients for the table, the options preview and the About box.
// Plain mode paints `bands` solid bands; the "High Quality" mode paints one
// band per mask length and lets each band fade in through a dither mask.
// The rectangle is (left, top, right, bottom) with right and bottom outside.
struct TGradientRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The colour i steps of `steps` from start towards start + delta, each
// channel cut toward zero and kept within 0 to 255: the last dithered pass
// is computed one step past the end colour.
QColor GradientStep(QColor start, QColor end, int i, int steps);

void PaintHorizontalGradient(QPainter &canvas, QColor start, QColor end, TGradientRect rect,
                             int bands, bool quality);
void PaintVerticalGradient(QPainter &canvas, QColor start, QColor end, TGradientRect rect,
                           int bands, bool quality);

// A gradient repeats across its direction. This is a tile that, laid from
// the corner of a picture of `part` pixels, shows what painting the gradient
// over `rect` at that corner would (one device pixel a pixel): as long as the
// part along the gradient, a few periods wide across it. Null when the part
// reaches beyond the rectangle or the rectangle does not start at the
// corner.
QImage GradientTile(bool vertical, QColor start, QColor end, TGradientRect rect, int bands,
                    bool quality, QSize part);
