/*
 * Mouse tests for TCardPileView. init places a fresh view with three hearts on a shown table
 * widget, fanned 16 pixels apart with three cards visible, and cleanup frees those cards. A left
 * press records in ClickedCard the uppermost card under the cursor, and in GraspPoint where that
 * card was held. The MouseDown and Click signals then let the owner read ClickedCard. A right
 * press or a release outside the view produces no Click.
 */
#include "pileview/cardpileview.h"
#include "tests/support/fakedesktop.h"

#include <QtTest>

class PileViewMouseTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;
    QWidget table;
    TCardPileView *view = nullptr;

    // The i-th card of the view's pile, counting from the bottom.
    TCard *Card(int i) const { return view->CardPile->Cards.at(i); }

private slots:
    void initTestCase() {
        table.resize(400, 300);
        table.show();
    }

    // A new view is built for every test, so one test's settings and connections never reach
    // another.
    void init() {
        view = new TCardPileView(&table);
        view->resize(200, 130);
        view->XOffset = 16;
        view->NumVisibleCards = 3;
        view->XOffsetHidden = 3;
        for (int i = 0; i < 3; ++i)
            view->CardPile->AddCard(new TCard(FS_HEARTS, static_cast<_CardValue>(i), 1));
        view->show();
    }

    // Deleting the view leaves its cards alive, as the paint tests show, so they are freed first.
    void cleanup() {
        view->CardPile->Empty(true);
        delete view;
    }

    // The cards sit at x = 0, 16 and 32 and are 72 by 100 pixels. GraspPoint is the press point
    // minus the card's origin. For example, (20, 10) hits card 1, whose left edge is at 16, giving
    // (4, 10). x = 103 is column 71 of the top card, and 104 lies past it.
    void aLeftPressNamesTheUppermostCardUnderIt_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("card"); // -1: none
        QTest::addColumn<QPoint>("grasp");
        QTest::newRow("only the bottom card shows") << QPoint(5, 50) << 0 << QPoint(5, 50);
        QTest::newRow("overlap names the upper card") << QPoint(20, 10) << 1 << QPoint(4, 10);
        QTest::newRow("top card") << QPoint(40, 99) << 2 << QPoint(8, 99);
        QTest::newRow("last column of the top card") << QPoint(103, 0) << 2 << QPoint(71, 0);
        QTest::newRow("right edge column misses") << QPoint(104, 10) << -1 << QPoint();
        QTest::newRow("below the cards") << QPoint(40, 100) << -1 << QPoint();
    }

    void aLeftPressNamesTheUppermostCardUnderIt() {
        QFETCH(QPoint, press);
        QFETCH(int, card);
        QFETCH(QPoint, grasp);
        QTest::mouseClick(view, Qt::LeftButton, {}, press);
        QCOMPARE(view->ClickedCard, card < 0 ? nullptr : Card(card));
        if (card >= 0)
            QCOMPARE(view->GraspPoint, grasp);
    }

    // Card 0 spans x 0..71 and card 1 starts at 16 in the hit test, so a press at x = 1 can only
    // name card 0.
    void theHitTestIgnoresTheHiddenShift() {
        // With five cards, card 1 is drawn at 0 but the hit test still uses 16.
        view->CardPile->AddCard(new TCard(FS_CLUBS, FS_KING, 1));
        view->CardPile->AddCard(new TCard(FS_CLUBS, FS_QUEEN, 1));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(1, 10));
        QCOMPARE(view->ClickedCard, Card(0));
    }

    // ClickedCard is cleared on each press. After the pile is emptied, the same press gives
    // nullptr instead of the previous card.
    void anEmptyPileNamesNoCard() {
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(view->ClickedCard);
        view->CardPile->Empty(true);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(view->ClickedCard, nullptr);
    }

    // ClickedCard is already set when MouseDown is handled and is still set when Click arrives.
    // One press-and-release gives one Click.
    void theOwnerSeesTheClickedCardInBothEvents() {
        TCard *inMouseDown = nullptr;
        TCard *inClick = nullptr;
        int clicks = 0;
        connect(view, &TCardPileView::MouseDown, this,
                [&](TCardPileView *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                    inMouseDown = sender->ClickedCard;
                });
        connect(view, &TCardPileView::Click, this, [&](TCardPileView *sender) {
            inClick = sender->ClickedCard;
            ++clicks;
        });
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(40, 10));
        QCOMPARE(inMouseDown, Card(2));
        QCOMPARE(inClick, Card(2));
        QCOMPARE(clicks, 1);
    }

    // The left press sets ClickedCard to card 0. The right press at x = 40, over card 2, does not
    // change it. MouseDown still reports the button, both modifiers and x in view coordinates, but
    // only the left button leads to Click.
    void aRightPressKeepsTheCardButReachesTheOwner() {
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5, 10));
        QList<int> buttons;
        QList<int> modifiers;
        int clicks = 0;
        connect(
            view, &TCardPileView::MouseDown, this,
            [&](TCardPileView *, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int) {
                buttons << int(button);
                modifiers << int(shift);
                QCOMPARE(x, 40);
            });
        connect(view, &TCardPileView::Click, this, [&] { ++clicks; });
        QTest::mouseClick(view, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                          QPoint(40, 10));
        QCOMPARE(view->ClickedCard, Card(0));
        QCOMPARE(buttons, QList<int>{int(Qt::RightButton)});
        QCOMPARE(modifiers, QList<int>{int(Qt::ShiftModifier | Qt::ControlModifier)});
        QCOMPARE(clicks, 0); // only the left button clicks
    }

    // When the button is released outside the view, no Click is emitted and no card leaves the
    // pile.
    void aReleaseOutsideTheViewIsNoClick() {
        int clicks = 0;
        connect(view, &TCardPileView::Click, this, [&] { ++clicks; });
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, 10));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(300, 10));
        QCOMPARE(clicks, 0);
        QCOMPARE(view->CardPile->Cards.size(), 3); // nothing was lifted out
    }
};

QTEST_MAIN(PileViewMouseTest)
#include "test_pileview_mouse.moc"
