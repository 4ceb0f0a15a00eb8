/*
 * Replays a solver line on a live main window through simulated mouse input. Each action becomes a
 * left click on a fan, a foundation or the deck; a draw becomes a right press on the fan and then
 * a pick in the peek dialog. Where an action names a card, the table is checked for that card
 * first, and replay stops at the first mismatch. The returned count therefore tells how far the
 * line matched the table.
 */
#include "linereplay.h"

#include "dialogs/peekform.h"
#include "dialogs/winform.h"
#include "mainwindow/mainform.h"

#include "tests/support/modalanswer.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using solver::Action;

namespace {

// Where a press lands on card `index` of a fan laid out card by card.
QPoint OnCard(int index) {
    // Sixteen pixels per card plus four: card 0 is pressed at x = 4, card 2 at x = 36.
    return QPoint(16 * index + 4, 50);
}

bool Draw(TMainForm &form, int fan, rules::Card card) {
    const QList<TCard *> &cards = form.Fan(fan)->CardPile->Cards;
    // When the card occurs more than once the last match is taken, because the loop keeps
    // overwriting index.
    int index = -1;
    for (int i = 0; i < cards.size(); ++i)
        if (cards[i]->CardNumber == card)
            index = i;
    if (index < 0)
        return false;
    // Set up before the right press so that it is waiting when the dialog comes up; it clicks the
    // chosen card and then OK.
    ModalAnswer pick(ModalAnswer::As<TPeekForm>([index](TPeekForm &peek) {
        QTest::mouseClick(peek.CardPileViewPeek, Qt::LeftButton, {}, OnCard(index));
        QTest::mouseClick(peek.btnOK, Qt::LeftButton);
    }));
    QTest::mousePress(form.Fan(fan), Qt::RightButton, {}, OnCard(0));
    QTest::mouseRelease(form.Fan(fan), Qt::RightButton, {}, OnCard(0));
    // True only when the dialog was answered and the chosen card now lies on top of the fan.
    return pick.Answered() && form.Fan(fan)->CardPile->CardAt(PILE_TOP)->CardNumber == card;
}

} // namespace

LineOutcome PlayLine(TMainForm &form, const std::vector<Action> &line,
                     const std::function<void(int)> &before) {
    LineOutcome outcome;
    for (const Action &action : line) {
        // before receives the number of actions played so far, which is also the index of the
        // action about to play.
        if (before)
            before(outcome.played);
        // Only the last action can win; the won dialog is answered No (exit).
        std::unique_ptr<ModalAnswer> won;
        // Set up only for the last action, so no won dialog is answered on behalf of an earlier
        // action.
        if (outcome.played + 1 == static_cast<int>(line.size()))
            won = std::make_unique<ModalAnswer>(
                ModalAnswer::As<TWinForm>([](TWinForm &dialog) { dialog.SpeedButton2->click(); }));
        switch (action.kind) {
        case Action::Kind::ClickFan: {
            const TCard *top = form.Fan(action.pile)->CardPile->CardAt(PILE_TOP);
            // A top card that is missing or different ends the replay without counting this
            // action.
            if (!top || top->CardNumber != action.card)
                return outcome;
            QTest::mouseClick(form.Fan(action.pile), Qt::LeftButton, {}, QPoint(50, 50));
            break;
        }
        case Action::Kind::ClickFoundation:
            QTest::mouseClick(form.Foundation(action.pile), Qt::LeftButton, {}, QPoint(20, 20));
            break;
        case Action::Kind::Shuffle:
            QTest::mouseClick(form.deck, Qt::LeftButton, {}, QPoint(20, 20));
            break;
        case Action::Kind::Draw:
            if (!Draw(form, action.pile, action.card))
                return outcome;
            break;
        }
        ++outcome.played;
        // Reassigned every round, but only the last action sets up won, so earlier rounds leave it
        // false.
        outcome.wonDialog = won && won->Answered();
    }
    return outcome;
}
