#pragma once

#include "rules/position.h"

namespace solver {

// A click on a fan as the player makes it: the card goes where it may, then
// the automatic moves when they are on. False when the click is refused.
bool ClickFan(rules::Position &position, int fan, bool autoMove);

// True when the position can no longer be won by clicks alone: the order in
// which its cards must go up has a cycle. Only meaningful when no shuffle and
// no draw can follow.
bool IsDead(const rules::Position &position);

} // namespace solver
