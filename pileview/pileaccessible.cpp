/*
 * Gives each pile view an accessibility interface made on demand by a factory, showing the pile as
 * a button whose description is its cards in words and whose press action emits the same Click
 * signal as the mouse.
 */
#include "pileview/pileaccessible.h"

#include "model/cardpile.h"
#include "pileview/cardpileview.h"

namespace {

QAccessibleInterface *PileViewFactory(const QString &className, QObject *object) {
    // Only the exact class name is served; qobject_cast then guards the cast.
    if (className != QLatin1String("TCardPileView"))
        return nullptr;
    auto *view = qobject_cast<TCardPileView *>(object);
    return view ? new TPileViewAccessible(view) : nullptr;
}

} // namespace

QString CardWords(const TCard &card) {
    static const char *const ranks[] = {"ace",   "two",  "three", "four", "five",  "six", "seven",
                                        "eight", "nine", "ten",   "jack", "queen", "king"};
    static const char *const suits[] = {"clubs", "spades", "diamonds", "hearts"};
    // Value and Suit index the tables directly, so they must stay within ace to king and clubs to
    // hearts.
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(ranks[card.Value]), QLatin1String(suits[card.Suit]));
}

QString PileWords(const TCardPile &pile) {
    if (pile.Cards.isEmpty())
        return QStringLiteral("empty");
    QStringList words;
    for (const TCard *card : pile.Cards)
        words << CardWords(*card);
    QString text = words.join(QStringLiteral(", "));
    // A single card reads alone, "ace of hearts", without "on top".
    if (words.size() > 1)
        text += QStringLiteral(" on top");
    return text;
}

TPileViewAccessible::TPileViewAccessible(TCardPileView *view)
    : QAccessibleWidget(view, QAccessible::Button) {}

QString TPileViewAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description)
        return PileWords(*static_cast<TCardPileView *>(widget())->CardPile);
    return QAccessibleWidget::text(t);
}

QStringList TPileViewAccessible::actionNames() const {
    return {pressAction()};
}

void TPileViewAccessible::doAction(const QString &actionName) {
    auto *view = static_cast<TCardPileView *>(widget());
    // Any other action name does nothing.
    if (actionName == pressAction())
        emit view->Click(view);
}

void TPileViewAccessible::Install() {
    // The flag keeps the factory from being registered twice.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(PileViewFactory);
}
