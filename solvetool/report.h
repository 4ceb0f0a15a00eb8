#pragma once

#include "solver/solver.h"

#include <string>

// The texts the tool prints.
std::string VerdictText(solver::Verdict verdict);
// One action as "click fan 3 (2H)", "shuffle", "draw fan 4: QS to the top";
// piles are numbered from 1 as the player sees them.
std::string ActionText(const solver::Action &action);
