#include "mainwindow/mainform.h"

#include "dialogs/winform.h"
#include "settings/gamedata.h"
#include "sound/sound.h"

// Ends a hand once every foundation holds 13 cards, shows the win dialog, then either exits or
// starts the next hand; RecordHandStatistics stores the score.
void TMainForm::CheckForWin() {
    for (int j = 0; j < FOUNDATION_COUNT; ++j)
        if (Foundation(j)->CardPile->Cards.size() < 13)
            return;
    handWon = true;
    PlayHiScoreSound();
    {
        TWinForm won(this);
        won.exec();
    }
    if (WinAnswer)
        mnuGameExitClick();
    else
        StartHand(-2);
}

void TMainForm::RecordHandStatistics() {
    RecordHandResult(score);
    SaveStatistics();
}
