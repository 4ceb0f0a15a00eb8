#pragma once

#include "rules/position.h"

#include <QString>
#include <QStringList>

// A position laid out by card names, as the tests write tables: fans
// bottom first ("5H 9S 4S"), foundations by the whole pile ("AH 2H").
rules::Position PositionOf(const QStringList &fans, const QStringList &foundations = {});
// All eighteen fans, bottom first, " | " between them.
QString FanNames(const rules::Position &position);
// The cards of a suit from the ace up to (and without) the given rank, by name.
QString SuitUpTo(QChar suit, int ranks);
// A card by its two-letter name; fails the test for a bad name.
rules::Card CardNamed(const QString &name);
