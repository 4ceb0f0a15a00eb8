/*
 * Tests for the accessibility interface of TCardPileView. Assistive technology must see a button
 * named by setAccessibleName. Its description lists the cards from the bottom up, and pressing it
 * emits Click.
 */
#include "pileview/cardpileview.h"
#include "pileview/pileaccessible.h"
#include "tests/support/fakedesktop.h"

#include <QSignalSpy>
#include <QtTest>

// A pile as assistive technology sees it: a button named by its owner whose
// description reads the cards from the bottom up.
class PileViewAccessibleTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    // Each number is split as number / 13 for the suit and number % 13 for the rank, in the suit
    // order clubs, spades, diamonds, hearts. For example, 39 + 11 = 50 gives suit 3 and rank 11,
    // read as queen of hearts. The words "on top" appear only when there is more than one card.
    void theDescriptionReadsTheCardsBottomToTop_data() {
        QTest::addColumn<QList<int>>("cards"); // suit * 13 + rank
        QTest::addColumn<QString>("words");
        QTest::newRow("empty") << QList<int>{} << "empty";
        QTest::newRow("one card, nothing on top of it") << QList<int>{12} << "king of clubs";
        QTest::newRow("ace to king, every suit")
            << QList<int>{0, 13 + 9, 26 + 10, 39 + 11}
            << "ace of clubs, ten of spades, jack of diamonds, queen of hearts on top";
        QTest::newRow("the issue's fan")
            << QList<int>{6, 39 + 8, 13 + 11}
            << "seven of clubs, nine of hearts, queen of spades on top";
    }

    // Cards are added directly to the view's pile. The description is queried after they are added
    // and again after the pile is emptied, so it must be rebuilt on each query.
    void theDescriptionReadsTheCardsBottomToTop() {
        QFETCH(QList<int>, cards);
        QFETCH(QString, words);
        TCardPileView view;
        view.setAccessibleName(QStringLiteral("Fan 7"));
        for (int number : cards)
            view.CardPile->AddCard(new TCard(static_cast<_CardSuit>(number / 13),
                                             static_cast<_CardValue>(number % 13), 1));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Fan 7"));
        QCOMPARE(face->text(QAccessible::Description), words);
        view.CardPile->Empty(true);
        // Read at the moment of asking, never kept.
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("empty"));
    }

    // Exactly one action, press, is offered. Performing it emits Click once, with the view itself
    // as the argument.
    void pressingTheButtonIsAClick() {
        TCardPileView view;
        QSignalSpy clicks(&view, &TCardPileView::Click);
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(&view)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).value<TCardPileView *>(), &view);
    }
};

QTEST_MAIN(PileViewAccessibleTest)
#include "test_pileview_accessible.moc"
