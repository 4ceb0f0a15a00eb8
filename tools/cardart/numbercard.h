#pragma once

#include "model/card.h"
#include "tools/cardart/cardmetrics.h"

class QPainter;

// The pips of an ace to ten on a blank face; the ace of spades gets the
// ornate large spade printers traditionally give it.
void drawPips(QPainter &painter, const CardMetrics &m, _CardSuit suit, _CardValue value);
