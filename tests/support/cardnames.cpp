/*
 * Converts between card piles and space-separated two-letter names, so tests can write pile
 * contents as text.
 */
#include "cardnames.h"

#include "model/cardpile.h"

#include <QStringList>

QString PileNames(const TCardPile &pile) {
    QStringList names;
    for (const TCard *card : pile.Cards)
        names << card->ShortName;
    return names.join(QLatin1Char(' '));
}

void FillPile(TCardPile &pile, const QString &names, bool faceUp) {
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The letter's position in the rank string is the value, so "5D" gives value 4, and its
        // suit letter "D" gives suit 2.
        const int value = QStringLiteral("A23456789TJQK").indexOf(name.at(0));
        const int suit = QStringLiteral("CSDH").indexOf(name.at(1));
        // The pile takes raw pointers to fresh cards, which the caller must free; the face-up flag
        // becomes 1 or 0.
        pile.AddCard(new TCard(static_cast<_CardSuit>(suit), static_cast<_CardValue>(value),
                               faceUp ? 1 : 0));
    }
}
