#pragma once

#include <QList>
#include <QPointF>

// One pip of a number card. x is -1, 0 or 1 (left, centre, right column);
// y runs from -1 (top row) to 1 (bottom row).
struct Pip {
    QPointF at;
    bool inverted; // pips below the middle are printed upside down

    bool operator==(const Pip &) const = default;
};

// The pips of the 2 to 10 in the usual places; empty for other counts.
QList<Pip> pipLayout(int count);
