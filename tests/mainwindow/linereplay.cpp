#include "linereplay.h"

#include "dialogs/peekform.h"
#include "dialogs/winform.h"
#include "mainwindow/mainform.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QTimer>
#include <QtTest>

using solver::Action;

namespace {

// Where a press lands on card `index` of a fan laid out card by card.
QPoint OnCard(int index) {
    return QPoint(16 * index + 4, 50);
}

bool Draw(TMainForm &form, int fan, rules::Card card) {
    const QList<TCard *> &cards = form.PileViews[fan]->CardPile->Cards;
    int index = -1;
    for (int i = 0; i < cards.size(); ++i)
        if (cards[i]->CardNumber == card)
            index = i;
    if (index < 0)
        return false;
    QTimer::singleShot(0, &form, [index] {
        auto *peek = qobject_cast<TPeekForm *>(QApplication::activeModalWidget());
        if (!peek)
            return;
        QTest::mouseClick(peek->CardPileViewPeek, Qt::LeftButton, {}, OnCard(index));
        QTest::mouseClick(peek->btnOK, Qt::LeftButton);
    });
    QTest::mousePress(form.PileViews[fan], Qt::RightButton, {}, OnCard(0));
    QTest::mouseRelease(form.PileViews[fan], Qt::RightButton, {}, OnCard(0));
    return form.PileViews[fan]->CardPile->CardAt(PILE_TOP)->CardNumber == card;
}

} // namespace

LineOutcome PlayLine(TMainForm &form, const std::vector<Action> &line,
                     const std::function<void(int)> &before) {
    LineOutcome outcome;
    QTimer answer; // answers the won dialog with No whenever it is up
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *won = qobject_cast<TWinForm *>(QApplication::activeModalWidget())) {
            outcome.wonDialog = true;
            won->findChild<QAbstractButton *>(QStringLiteral("SpeedButton2"))->click();
        }
    });
    answer.start();
    for (const Action &action : line) {
        if (before)
            before(outcome.played);
        switch (action.kind) {
        case Action::Kind::ClickFan: {
            const TCard *top = form.PileViews[action.pile]->CardPile->CardAt(PILE_TOP);
            if (!top || top->CardNumber != action.card)
                return outcome;
            QTest::mouseClick(form.PileViews[action.pile], Qt::LeftButton, {}, QPoint(50, 50));
            break;
        }
        case Action::Kind::ClickFoundation:
            QTest::mouseClick(form.PileViews[18 + action.pile], Qt::LeftButton, {}, QPoint(20, 20));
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
    }
    return outcome;
}
