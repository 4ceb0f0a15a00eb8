#pragma once

#include "model/card.h"

#include <QColor>
#include <QPainterPath>

class QPainter;
class QPointF;

// The suit symbols as vector outlines, so no font decides how they look.
// Each path fills a box one unit wide centred on the origin, point up.
QPainterPath suitPath(_CardSuit suit);

// Card red for hearts and diamonds, card black for clubs and spades.
QColor suitColor(_CardSuit suit);
bool isRedSuit(_CardSuit suit);

// Fills the suit symbol in a box `size` pixels square centred on `centre`,
// upside down when `inverted` (pips in the lower half face the other player).
void drawSuit(QPainter &painter, _CardSuit suit, QPointF centre, qreal size, bool inverted = false);
