/*
 * Turns a solver result into the status text for a hint, naming the first step of a winning line
 * and adding a note when shuffles were left out.
 */
#include "mainwindow/hinttext.h"

namespace {

QString LongName(rules::Card card) {
    return QString::fromStdString(rules::LongName(card));
}

QString FirstStep(const solver::Action &action) {
    switch (action.kind) {
    case solver::Action::Kind::ClickFan:
        return QStringLiteral("Hint: play the %1").arg(LongName(action.card));
    case solver::Action::Kind::ClickFoundation:
        return QStringLiteral("Hint: click this foundation");
    case solver::Action::Kind::Shuffle:
        return QStringLiteral("Hint: shuffle");
    case solver::Action::Kind::Draw:
        // A draw leaves the switch, so the text names the card to draw in that fan.
        break;
    }
    return QStringLiteral("Hint: draw the %1 in this fan").arg(LongName(action.card));
}

// After a reseed the shuffles left come out at random, so the hint leaves
// them out and says so.
QString Limited(QString text, bool clicksAndDrawOnly) {
    return clicksAndDrawOnly ? text + QStringLiteral(" (shuffles now random: draw and clicks only)")
                             : text;
}

} // namespace

QString HintSearchingText(bool clicksAndDrawOnly) {
    return Limited(QStringLiteral("Looking for a hint..."), clicksAndDrawOnly);
}

QString HintAnswerText(const solver::Result &result, bool clicksAndDrawOnly) {
    switch (result.verdict) {
    case solver::Verdict::Winnable:
        // A winnable verdict with no steps is reported the same way as an unknown one, as no
        // answer in time.
        if (result.line.empty())
            break;
        return Limited(FirstStep(result.line.front()), clicksAndDrawOnly);
    case solver::Verdict::NotWinnable:
        return Limited(QStringLiteral("No certain win from here"), clicksAndDrawOnly);
    case solver::Verdict::Unknown:
        break;
    }
    return Limited(QStringLiteral("No answer in time"), clicksAndDrawOnly);
}
