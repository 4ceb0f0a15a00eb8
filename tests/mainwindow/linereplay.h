#pragma once

#include "solver/solver.h"

#include <functional>
#include <vector>

class TMainForm;

struct LineOutcome {
    int played = 0;         // actions played before one found its card elsewhere
    bool wonDialog = false; // the won dialog came up (and was answered No, exit)
};

// Plays a solver's line on the window as a person would: left clicks on the
// fans, foundations and deck, and the Draw dialog for a draw. `before` runs
// ahead of each action with its index.
LineOutcome PlayLine(TMainForm &form, const std::vector<solver::Action> &line,
                     const std::function<void(int)> &before = {});
