#include "mainwindow/mainform.h"

#include "mainwindow/pilenavigation.h"

#include <QKeyEvent>

#include <algorithm>

// Keyboard play: the arrow keys move a framed place among the table's piles,
// and Enter does there what a click does. The frame first shows with an
// arrow key, so a player who never presses one sees the table unchanged.

void TMainForm::keyPressEvent(QKeyEvent *event) {
    if (!TableKey(*event))
        QMainWindow::keyPressEvent(event);
}

bool TMainForm::TableKey(const QKeyEvent &event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (!keyPile)
        keyPile = Fan(0);
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (modifiers != Qt::NoModifier)
            return false;
        // The first arrow only shows where the keyboard is.
        if (keyFocusShown) {
            const QList<TCardPileView *> piles = TablePileViews();
            QList<QRect> places;
            for (const TCardPileView *view : piles)
                places.append(view->geometry());
            keyPile = piles.at(NearestPile(places, static_cast<int>(piles.indexOf(keyPile)), key));
        }
        ShowKeyFocus(true);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Menu: {
        if (!keyFocusShown)
            return false;
        const bool draw =
            key == Qt::Key_Menu || (key != Qt::Key_Space && modifiers & Qt::ShiftModifier);
        if (draw) {
            // The same handler as a right press; Shift, Ctrl and Alt together
            // give the allowance they give there.
            if (std::find(PileViews.begin(), PileViews.begin() + FAN_COUNT, keyPile) !=
                PileViews.begin() + FAN_COUNT)
                TableauMouseDown(keyPile, Qt::RightButton, modifiers, 0, 0);
            return true;
        }
        if (modifiers != Qt::NoModifier)
            return false;
        emit keyPile->Click(keyPile);
        return true;
    }
    default:
        return false;
    }
}

void TMainForm::MouseOnPile(TCardPileView *view) {
    keyPile = view;
    ShowKeyFocus(false);
}

void TMainForm::ShowKeyFocus(bool visible) {
    keyFocusShown = visible;
    for (TCardPileView *view : TablePileViews())
        view->SetFocusFrame(visible && view == keyPile ? view->rect() : QRect());
}
