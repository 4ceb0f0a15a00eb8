#pragma once

#include "tools/cardart/cardmetrics.h"

class QPainter;

// The three backs a player can choose, inside a white margin:
// 0 red fish scales, 1 blue lattice (the one shown by default), 2 green tartan.
void drawCardBack(QPainter &painter, const CardMetrics &m, int design);
