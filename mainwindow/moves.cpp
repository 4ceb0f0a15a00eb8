/*
 * Carries out single-card moves on the pile views and answers clicks on fans and foundations. Each
 * click first cancels any hint, then hands the table through TEngineTable to a rules function, and
 * after a move runs the automatic moves and the win check.
 */
#include "mainwindow/mainform.h"

#include "mainwindow/enginetable.h"
#include "platform/guarded.h"
#include "rules/play.h"
#include "settings/settingkeys.h"
#include "settings/settingkeys.h"
#include "sound/sound.h"

namespace {

// Expects a pile that holds at least one card.
TCard *Top(const TCardPileView *view) {
    return view->CardPile->CardAt(PILE_TOP);
}

} // namespace

int TMainForm::FindDestination(const TCard *card) const {
    return rules::FindDestination(TTableReader(*this), static_cast<rules::Card>(card->CardNumber));
}

void TMainForm::MoveToTableau(int fromFan, int toFan) {
    TCard *card = Top(Fan(fromFan));
    Fan(fromFan)->CardPile->RemoveCard(card);
    Fan(toFan)->CardPile->AddCard(card);
    Fan(fromFan)->Repaint();
    Fan(toFan)->Repaint();
}

void TMainForm::MoveToFoundation(int fromFan, int foundation) {
    TCard *card = Top(Fan(fromFan));
    Fan(fromFan)->CardPile->RemoveCard(card);
    Foundation(foundation)->CardPile->AddCard(card);
    Fan(fromFan)->Repaint();
    Foundation(foundation)->Repaint();
    // Every card put on a foundation adds one point.
    ++score;
    ShowScore();
}

void TMainForm::TableauClick(TCardPileView *sender) {
    RunGuarded(this, [&] {
        PlayerActs();
        TEngineTable table(*this);
        // A fan that cannot play costs no move and skips the automatic moves and the win check.
        if (!rules::PlayFan(table, sender->Tag)) {
            PlayErrorSound();
            return;
        }
        ++movesMade;
        AutoMoveToFoundations();
        CheckForWin();
    });
}

void TMainForm::FoundationClick(TCardPileView *sender) {
    RunGuarded(this, [&] {
        PlayerActs();
        TEngineTable table(*this);
        // Unlike a fan click, a refused pull still goes on to the automatic moves and the win
        // check.
        if (rules::PullFoundation(table, sender->Tag))
            ++movesMade;
        else
            PlayErrorSound();
        AutoMoveToFoundations();
        CheckForWin();
    });
}

void TMainForm::AutoMoveToFoundations() {
    if (!ReadSetting(Setting::AutoMove))
        return;
    TEngineTable table(*this);
    // However many cards the automatic moves carry, they count as a single move.
    if (rules::AutoMoves(table))
        ++movesMade;
}
