#pragma once

#include "rules/position.h"

// Whether a position can be won, found the slow way: every click on every fan
// and foundation, every certain shuffle and every draw, with nothing
// remembered and nothing cut. Only for small positions.
bool BruteForceWinnable(const rules::Position &position, int shuffles, int draws,
                        rules::Generator generator, bool autoMove);
