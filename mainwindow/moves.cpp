#include "mainwindow/mainform.h"

#include "platform/guarded.h"
#include "settings/gamedata.h"
#include "sound/sound.h"

namespace {

int Count(const TCardPileView *view) {
    return static_cast<int>(view->CardPile->Cards.size());
}

TCard *Top(const TCardPileView *view) {
    return view->CardPile->CardAt(PILE_TOP);
}

void PlayFoundationOrFull(const TCardPileView *foundation) {
    if (Count(foundation) == 13)
        PlayFullSound();
    else
        PlayFoundationSound();
}

} // namespace

int TMainForm::FindDestination(const TCard *card) const {
    int candidate = NO_DESTINATION;
    for (int f = 0; f < 18 && candidate == NO_DESTINATION; ++f) {
        const TCard *top = Top(PileViews[f]);
        if (top && top->Suit == card->Suit && top->Value == card->Value + 1)
            candidate = f;
    }
    for (int j = 0; j < 4; ++j) {
        const TCard *top = Top(PileViews[18 + j]);
        const bool accepts =
            top ? top->Suit == card->Suit && top->Value == card->Value - 1 : card->Value == FS_ACE;
        if (accepts)
            return 20 + j;
    }
    return candidate;
}

void TMainForm::MoveToTableau(int fromFan, int toFan) {
    TCard *card = Top(PileViews[fromFan]);
    PileViews[fromFan]->CardPile->RemoveCard(card);
    PileViews[toFan]->CardPile->AddCard(card);
    PileViews[fromFan]->Repaint();
    PileViews[toFan]->Repaint();
}

void TMainForm::MoveToFoundation(int fromFan, int foundation) {
    TCard *card = Top(PileViews[fromFan]);
    PileViews[fromFan]->CardPile->RemoveCard(card);
    PileViews[18 + foundation]->CardPile->AddCard(card);
    PileViews[fromFan]->Repaint();
    PileViews[18 + foundation]->Repaint();
    ++score;
    ShowScore();
}

void TMainForm::TableauClick(TCardPileView *sender) {
    RunGuarded(this, [&] {
        const int fan = sender->Tag;
        const TCard *card = Top(PileViews[fan]);
        const int destination = card ? FindDestination(card) : NO_DESTINATION;
        if (destination == NO_DESTINATION) {
            PlayErrorSound();
            return;
        }
        if (destination < 18) {
            MoveToTableau(fan, destination);
            PlayCardSound();
        } else {
            MoveToFoundation(fan, destination - 20);
            PlayFoundationOrFull(PileViews[18 + destination - 20]);
        }
        ++movesMade;
        AutoMoveToFoundations();
        CheckForWin();
    });
}

void TMainForm::FoundationClick(TCardPileView *sender) {
    RunGuarded(this, [&] {
        const int f = sender->Tag;
        bool moved = false;
        for (bool pass = true; pass;) {
            pass = false;
            for (int fan = 0; fan < 18 && !pass; ++fan) {
                const TCard *top = Top(PileViews[fan]);
                if (top && FindDestination(top) == 20 + f) {
                    MoveToFoundation(fan, f);
                    PlayFoundationOrFull(PileViews[18 + f]);
                    desktop().pause(250);
                    pass = moved = true;
                }
            }
        }
        if (moved)
            ++movesMade;
        else
            PlayErrorSound();
        AutoMoveToFoundations();
        CheckForWin();
    });
}

void TMainForm::AutoMoveToFoundations() {
    if (!ReadSettingBool("Options", "AutoMove", false))
        return;
    bool anyMoved = false;
    for (bool pass = true; pass;) {
        pass = false;
        for (int j = 0; j < 4; ++j) {
            for (int fan = 0; fan < 18; ++fan) {
                const TCard *top = Top(PileViews[fan]);
                if (top && FindDestination(top) == 20 + j) {
                    desktop().pause(250);
                    MoveToFoundation(fan, j);
                    PlayFoundationOrFull(PileViews[18 + j]);
                    pass = anyMoved = true;
                    break;
                }
            }
        }
    }
    if (anyMoved)
        ++movesMade;
}
