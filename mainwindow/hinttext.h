#pragma once

#include "solver/solver.h"

#include <QString>

// What status panel 3 says about a hint.
QString HintSearchingText(bool clicksAndDrawOnly);
QString HintAnswerText(const solver::Result &result, bool clicksAndDrawOnly);
