#include "tablesetup.h"

#include "mainwindow/mainform.h"

namespace {

void Fill(TCardPileView *view, const QString &names) {
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int value = QStringLiteral("A23456789TJQK").indexOf(name.at(0));
        const int suit = QStringLiteral("CSDH").indexOf(name.at(1));
        view->CardPile->AddCard(
            new TCard(static_cast<_CardSuit>(suit), static_cast<_CardValue>(value), 1));
    }
}

} // namespace

void SetTable(TMainForm &form, const QStringList &fans, const QStringList &foundations) {
    for (TCardPileView *view : form.PileViews)
        view->CardPile->Empty(true);
    form.deck->CardPile->Empty(true);
    for (int i = 0; i < fans.size(); ++i)
        Fill(form.PileViews[i], fans[i]);
    for (int j = 0; j < foundations.size(); ++j)
        Fill(form.PileViews[18 + j], foundations[j]);
}

QString Names(const TCardPileView *view) {
    QStringList names;
    for (const TCard *card : view->CardPile->Cards)
        names << card->ShortName;
    return names.join(QLatin1Char(' '));
}

QString Fans(const TMainForm &form) {
    QStringList fans;
    for (int f = 0; f < 18; ++f)
        fans << Names(form.PileViews[f]);
    return fans.join(QStringLiteral(" | "));
}
