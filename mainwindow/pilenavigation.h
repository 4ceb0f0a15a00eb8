#pragma once

#include <QList>
#include <QRect>

// The pile an arrow key leads to: among the places that lie beyond `from` in
// the key's direction (their centres, as laid out on screen), the nearest,
// where a step sideways counts twice as far as a step straight on. Answers
// `from` when nothing lies that way or the key is not an arrow.
int NearestPile(const QList<QRect> &places, int from, int key);
