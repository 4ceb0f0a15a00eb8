#pragma once

#include "tools/cardart/cardmetrics.h"

class QPainter;

// What an empty or special pile shows. The table shows through everywhere
// but the drawn lines, so the marks suit any background.
enum class PileMark { Ring, Cross, Lattice, Selected, Locked };

void drawPileMark(QPainter &painter, const CardMetrics &m, PileMark mark);
