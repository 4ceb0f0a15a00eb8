/*
 * Lays out tables from card names for the engine tests and reads them back as names. Fans are
 * PileViews 0 to 17, and foundations start at PileViews index 18.
 */
#include "tablesetup.h"

#include "mainwindow/mainform.h"
#include "tests/support/cardnames.h"

void SetTable(TMainForm &form, const QStringList &fans, const QStringList &foundations) {
    for (TCardPileView *view : form.PileViews)
        view->CardPile->Empty(true);
    form.deck->CardPile->Empty(true);
    for (int i = 0; i < fans.size(); ++i)
        FillPile(*form.PileViews[i]->CardPile, fans[i], true);
    for (int j = 0; j < foundations.size(); ++j)
        FillPile(*form.PileViews[18 + j]->CardPile, foundations[j], true);
}

QString Names(const TCardPileView *view) {
    return PileNames(*view->CardPile);
}

QString Fans(const TMainForm &form) {
    QStringList fans;
    for (int f = 0; f < 18; ++f)
        fans << Names(form.PileViews[f]);
    // An empty fan gives an empty name, so two trailing empty fans read as " |  | ".
    return fans.join(QStringLiteral(" | "));
}
