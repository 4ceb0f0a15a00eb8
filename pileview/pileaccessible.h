#pragma once

#include <QAccessibleWidget>

class TCard;
class TCardPile;
class TCardPileView;

// A card in words, as a screen reader says it: "seven of clubs".
QString CardWords(const TCard &card);
// A pile in words, bottom to top: "seven of clubs, queen of spades on top",
// or "empty".
QString PileWords(const TCardPile &pile);

// What assistive technology sees of a pile view: a button named by its owner
// ("Fan 7") whose description is its cards, read from the pile at the moment
// of asking; pressing it is a click.
class TPileViewAccessible : public QAccessibleWidget {
public:
    explicit TPileViewAccessible(TCardPileView *view);
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // Makes pile views known to the accessibility framework; cheap to repeat.
    static void Install();
};
