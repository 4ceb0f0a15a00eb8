/*
 * A right press on a fan opens the peek dialog on a copy of that fan; when the dialog leaves a 1
 * in the window's Tag, the copy is written back and a draw is spent.
 */
#include "mainwindow/mainform.h"

#include "dialogs/peekform.h"

void TMainForm::TableauMouseDown(TCardPileView *sender, Qt::MouseButton button,
                                 Qt::KeyboardModifiers shift, int, int) {
    if (button != Qt::RightButton || !PeekPileView || sender->Tag < 0 || sender->Tag > 17)
        return;
    PlayerActs();
    TCardPileView *fan = Fan(sender->Tag);
    PeekPileView->CardPile->Empty(false);
    fan->CardPile->CopyPileTo(*PeekPileView->CardPile);
    {
        TPeekForm peek(this, *PeekPileView->CardPile, Tag);
        const Qt::KeyboardModifiers cheat =
            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        // Shift, Ctrl and Alt held together give the dialog an allowance of 1, whatever drawsLeft
        // is.
        peek.Tag = (shift & cheat) == cheat ? 1 : drawsLeft;
        Tag = 0;
        peek.exec();
    }
    if (Tag != 1)
        return;
    --drawsLeft;
    ShowDrawsLeft();
    fan->CardPile->Empty(false);
    PeekPileView->CardPile->CopyPileTo(*fan->CardPile);
    fan->Repaint();
}
