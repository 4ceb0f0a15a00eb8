#pragma once

#include "model/card.h"
#include "tools/cardart/cardmetrics.h"

class QPainter;

// The framed, double-ended portrait of a jack, queen or king. The three are
// told apart at a glance by headwear (feathered cap, jewelled coronet, pointed
// crown), by what they hold, by face (the king is bearded) and by colours.
void drawCourtPortrait(QPainter &painter, const CardMetrics &m, _CardSuit suit, _CardValue value);
