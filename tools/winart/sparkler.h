#pragma once

class QPainter;

// The burning tip and the sparks that fly from it in arcs to the right.
void PaintSparkler(QPainter &p);
