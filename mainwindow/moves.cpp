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
    for (int f = 0; f < FAN_COUNT && candidate == NO_DESTINATION; ++f) {
        const TCard *top = Top(Fan(f));
        if (top && top->Suit == card->Suit && top->Value == card->Value + 1)
            candidate = f;
    }
    for (int j = 0; j < FOUNDATION_COUNT; ++j) {
        const TCard *top = Top(Foundation(j));
        const bool accepts =
            top ? top->Suit == card->Suit && top->Value == card->Value - 1 : card->Value == FS_ACE;
        if (accepts)
            return FOUNDATION_DESTINATION + j;
    }
    return candidate;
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
    ++score;
    ShowScore();
}

void TMainForm::TableauClick(TCardPileView *sender) {
    RunGuarded(this, [&] {
        const int fan = sender->Tag;
        const TCard *card = Top(Fan(fan));
        const int destination = card ? FindDestination(card) : NO_DESTINATION;
        if (destination == NO_DESTINATION) {
            PlayErrorSound();
            return;
        }
        if (destination < FAN_COUNT) {
            MoveToTableau(fan, destination);
            PlayCardSound();
        } else {
            const int foundation = destination - FOUNDATION_DESTINATION;
            MoveToFoundation(fan, foundation);
            PlayFoundationOrFull(Foundation(foundation));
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
            for (int fan = 0; fan < FAN_COUNT && !pass; ++fan) {
                const TCard *top = Top(Fan(fan));
                if (top && FindDestination(top) == FOUNDATION_DESTINATION + f) {
                    MoveToFoundation(fan, f);
                    PlayFoundationOrFull(Foundation(f));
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
        for (int j = 0; j < FOUNDATION_COUNT; ++j) {
            for (int fan = 0; fan < FAN_COUNT; ++fan) {
                const TCard *top = Top(Fan(fan));
                if (top && FindDestination(top) == FOUNDATION_DESTINATION + j) {
                    desktop().pause(250);
                    MoveToFoundation(fan, j);
                    PlayFoundationOrFull(Foundation(j));
                    pass = anyMoved = true;
                    break;
                }
            }
        }
    }
    if (anyMoved)
        ++movesMade;
}
