#pragma once

#include "tools/cardart/cardmetrics.h"

class QPainter;

// The joker: a grinning jester, with JOKER read down the corners.
void drawJoker(QPainter &painter, const CardMetrics &m);
