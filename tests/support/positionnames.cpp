/*
 * Builds rules::Position values from card-name strings and writes their fans back as names, so
 * tests can state positions as text tables.
 */
#include "tests/support/positionnames.h"

#include <QtTest>

rules::Card CardNamed(const QString &name) {
    const auto card = rules::ParseShortName(name.toStdString());
    if (!card)
        qFatal("not a card name: %s", qPrintable(name));
    return *card;
}

QString SuitUpTo(QChar suit, int ranks) {
    QStringList names;
    // SuitUpTo('H', 3) takes ranks 0 to 2 and gives "AH 2H 3H".
    for (int r = 0; r < ranks; ++r)
        names << QString(QStringLiteral("A23456789TJQK").at(r)) + suit;
    return names.join(QLatin1Char(' '));
}

rules::Position PositionOf(const QStringList &fans, const QStringList &foundations) {
    rules::Position position;
    // Fans are numbered by list order; fans past the end of the list are left as a fresh Position
    // has them.
    for (int f = 0; f < fans.size(); ++f) {
        std::vector<rules::Card> cards;
        for (const QString &name : fans[f].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            cards.push_back(CardNamed(name));
        position.SetFan(f, cards);
    }
    for (int j = 0; j < foundations.size(); ++j) {
        const QStringList names = foundations[j].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Only the last name, the top card, is stored: "AH 2H" sets 2H, and an empty string sets
        // NO_CARD.
        position.SetFoundation(j, names.isEmpty() ? rules::NO_CARD : CardNamed(names.last()));
    }
    return position;
}

QString FanNames(const rules::Position &position) {
    QStringList fans;
    // All FAN_COUNT fans are written, so an empty fan shows as nothing between two separators.
    for (int f = 0; f < rules::FAN_COUNT; ++f) {
        QStringList names;
        for (rules::Card card : position.FanCards(f))
            names << QString::fromStdString(rules::ShortName(card));
        fans << names.join(QLatin1Char(' '));
    }
    return fans.join(QStringLiteral(" | "));
}
