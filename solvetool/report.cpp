/*
 * Turns verdicts and actions into the words the tool prints.
 */
#include "solvetool/report.h"

using solver::Action;

std::string VerdictText(solver::Verdict verdict) {
    switch (verdict) {
    case solver::Verdict::Winnable:
        return "winnable";
    case solver::Verdict::NotWinnable:
        return "not winnable";
    case solver::Verdict::Unknown:
        break;
    }
    // Unknown, and any value outside the enum, ends up here.
    return "unknown within budget";
}

std::string ActionText(const Action &action) {
    // Piles are stored from 0 and shown from 1; a shuffle's -1 would show as 0, but its text names
    // no pile.
    const std::string pile = std::to_string(action.pile + 1);
    switch (action.kind) {
    case Action::Kind::ClickFan:
        return "click fan " + pile + " (" + rules::ShortName(action.card) + ")";
    case Action::Kind::ClickFoundation:
        return "click foundation " + pile;
    case Action::Kind::Shuffle:
        return "shuffle";
    case Action::Kind::Draw:
        break;
    }
    return "draw fan " + pile + ": " + rules::ShortName(action.card) + " to the top";
}
