/*
 * Painting tests for TCardPileView. Each expectation is built independently: Reference paints the
 * table colour and then each card with DrawCardOnCanvas, and Mark draws one pile mark. The result
 * is compared pixel for pixel with ComposeImage and with a grab of the shown widget. The views sit
 * on a table widget whose window colour is Table, so an empty area looks the same in every path.
 * Each test deals distinct face-up cards, so a wrong order or position changes the pixels. cleanup
 * frees the cards, because deleting the view does not.
 */
#include "model/imagelist.h"
#include "model/pilemarks.h"
#include "pileview/cardpileview.h"
#include "tests/support/fakedesktop.h"

#include <QPainter>
#include <QtTest>

namespace {

const QColor Table(0, 100, 0);

// What the view should show: the table colour with the given cards drawn at
// the given places, bottom first, `ratio` device pixels to the view's pixel.
QImage Reference(QSize size, const QList<QPair<const TCard *, QPoint>> &cards, qreal ratio = 1.0) {
    // The image is allocated in device pixels but keeps the view's logical size through its ratio.
    // Cards are therefore placed by the same logical coordinates at any ratio.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Table);
    QPainter painter(&image);
    for (const auto &[card, at] : cards)
        card->DrawCardOnCanvas(at, painter);
    return image;
}

QImage Mark(QSize size, int mark) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Table);
    QPainter painter(&image);
    PileBitmaps->Draw(painter, QPoint(0, 0), mark);
    return image;
}

// Distinct face-up cards so a wrong order or place shows in the pixels.
void Deal(TCardPileView &view, int count) {
    // The suit is i % 4 and the rank is (i * 5) % 13. Because 5 and 13 share no factor, the first
    // 13 cards all have different ranks, so no two dealt cards match.
    for (int i = 0; i < count; ++i)
        view.CardPile->AddCard(
            new TCard(static_cast<_CardSuit>(i % 4), static_cast<_CardValue>((i * 5) % 13), 1));
}

// Counts the paint events a widget receives. It returns false, so every event still reaches the
// widget.
class CountPaints : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class PileViewPaintTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;
    QWidget table;
    TCardPileView *view = nullptr;

    const TCard *Card(int i) const { return view->CardPile->Cards.at(i); }

private slots:
    // The table is given the Table colour, so the pixels that grab() takes from it match
    // Reference.
    void initTestCase() {
        QPalette palette = table.palette();
        palette.setColor(QPalette::Window, Table);
        table.setPalette(palette);
        table.resize(400, 300);
        table.show();
    }

    void init() {
        view = new TCardPileView(&table);
        view->show();
    }

    void cleanup() {
        view->CardPile->Empty(true);
        delete view;
    }

    // A new view is 72 by 100 with no fan and no limit on visible cards (-1). It shows a blank
    // state in normal background mode and paints opaquely. Creating it also makes PileBitmaps
    // available.
    void aNewViewTakesItsDefaults() {
        QCOMPARE(view->size(), QSize(72, 100));
        QCOMPARE(view->XOffset, 0.0f);
        QCOMPARE(view->NumVisibleCards, -1);
        QCOMPARE(view->State, FS_BLANK);
        QCOMPARE(view->BackgroundMode, FS_NORMAL);
        QCOMPARE(view->property("NumVisibleCards").toInt(), -1);
        QVERIFY(view->testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(PileBitmaps != nullptr);
    }

    // Worked rows: with five cards and three visible, card 0 is not drawn, card 1 sits at 0, card
    // 2 is 3 further along (the hidden step), and cards 3 and 4 follow at 19 and 35. The
    // fractional step 2.5 gives 0, 2, 5, 7, so each place is the index times the step, truncated.
    // With no cards visible, only the top card is drawn.
    void fansPlaceEachCardByTheRules_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<float>("xOffset");
        QTest::addColumn<float>("yOffset");
        QTest::addColumn<int>("visible");
        QTest::addColumn<float>("xHidden");
        QTest::addColumn<float>("yHidden");
        QTest::addColumn<int>("count");
        // Pairs of (card index, x, y), bottom to top; cards not listed are not drawn.
        QTest::addColumn<QList<int>>("placed");
        const QSize fan(109, 100), stack(77, 105);
        QTest::newRow("tableau, one card")
            << fan << 16.f << 0.f << 3 << 3.f << 0.f << 1 << QList<int>{0, 0, 0};
        QTest::newRow("tableau, three cards") << fan << 16.f << 0.f << 3 << 3.f << 0.f << 3
                                              << QList<int>{0, 0, 0, 1, 16, 0, 2, 32, 0};
        QTest::newRow("tableau, five cards shift by three")
            << fan << 16.f << 0.f << 3 << 3.f << 0.f << 5
            << QList<int>{1, 0, 0, 2, 3, 0, 3, 19, 0, 4, 35, 0};
        QTest::newRow("foundation, thirteen cards")
            << stack << 0.f << 0.f << 1 << 2.f << 2.f << 13 << QList<int>{11, 0, 0, 12, 2, 2};
        QTest::newRow("all fanned, fractional step")
            << QSize(120, 100) << 2.5f << 0.f << -1 << 0.f << 0.f << 4
            << QList<int>{0, 0, 0, 1, 2, 0, 2, 5, 0, 3, 7, 0};
        QTest::newRow("sample pile, both directions")
            << QSize(109, 129) << 12.f << 12.f << -1 << 0.f << 0.f << 3
            << QList<int>{0, 0, 0, 1, 12, 12, 2, 24, 24};
        QTest::newRow("no more cards than visible: no hidden shift")
            << fan << 16.f << 0.f << 5 << 3.f << 0.f << 2 << QList<int>{0, 0, 0, 1, 16, 0};
        QTest::newRow("none visible: only the top card")
            << fan << 16.f << 0.f << 0 << 3.f << 0.f << 3 << QList<int>{2, 0, 0};
    }

    // Both ComposeImage and the widget's real paint, via grab(), must match the same reference, so
    // the two drawing paths cannot drift apart.
    void fansPlaceEachCardByTheRules() {
        QFETCH(QSize, size);
        QFETCH(float, xOffset);
        QFETCH(float, yOffset);
        QFETCH(int, visible);
        QFETCH(float, xHidden);
        QFETCH(float, yHidden);
        QFETCH(int, count);
        QFETCH(QList<int>, placed);
        view->resize(size);
        view->XOffset = xOffset;
        view->YOffset = yOffset;
        view->NumVisibleCards = visible;
        view->XOffsetHidden = xHidden;
        view->YOffsetHidden = yHidden;
        Deal(*view, count);
        QList<QPair<const TCard *, QPoint>> expected;
        for (int i = 0; i < placed.size(); i += 3)
            expected.append({Card(placed[i]), QPoint(placed[i + 1], placed[i + 2])});
        QCOMPARE(view->ComposeImage(), Reference(size, expected));
        QCOMPARE(view->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 Reference(size, expected));
    }

    // On a finer screen the same cards stand at the same places in the
    // view's own pixels; only each picture has more device pixels.
    void finerScreensKeepThePlacesAndDrawFiner_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    // These are the five-card tableau places from the rows above. The composed image carries the
    // requested ratio and equals cards drawn at that ratio. It must not equal the 1x image scaled
    // up, so the cards are drawn at the finer resolution.
    void finerScreensKeepThePlacesAndDrawFiner() {
        QFETCH(qreal, ratio);
        view->resize(109, 100);
        view->XOffset = 16.f;
        view->NumVisibleCards = 3;
        view->XOffsetHidden = 3.f;
        Deal(*view, 5);
        const QList<QPair<const TCard *, QPoint>> expected{
            {Card(1), {0, 0}}, {Card(2), {3, 0}}, {Card(3), {19, 0}}, {Card(4), {35, 0}}};
        const QImage composed = view->ComposeImage(ratio);
        QCOMPARE(composed.devicePixelRatio(), ratio);
        QCOMPARE(composed, Reference(view->size(), expected, ratio));
        QVERIFY(composed != Reference(view->size(), expected).scaled(composed.size()));
    }

    // The picture has ratio 2, so the view at (30, 40), sized 72 by 100, covers device pixels
    // starting at (60, 80), 144 by 200 in size. That region is what ComposeImage(2) must copy.
    void aFinerTablePictureIsCopiedAtItsOwnRatio() {
        QImage picture(800, 600, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                picture.setPixelColor(x, y, QColor(x % 256, y % 256, 77));
        picture.setDevicePixelRatio(2);
        view->move(30, 40);
        view->BackgroundMode = FS_BITMAP;
        view->BackgroundBitmap = &picture;
        QImage part = picture.copy(60, 80, 144, 200);
        QCOMPARE(view->ComposeImage(2), part);
        view->BackgroundBitmap = nullptr;
    }

    void anEmptyPileShowsItsMark_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mark");
        QTest::newRow("blank") << int(FS_BLANK) << -1;
        QTest::newRow("recycle") << int(FS_RECYCLE) << 0;
        QTest::newRow("empty") << int(FS_EMPTY) << 1;
        QTest::newRow("lattice") << int(FS_LATTICE) << 2;
    }

    // FS_BLANK shows only the table colour. The other three states each draw their own mark at the
    // view's origin.
    void anEmptyPileShowsItsMark() {
        QFETCH(int, state);
        QFETCH(int, mark);
        view->State = static_cast<_PileBitmap>(state);
        const QImage expected = mark < 0 ? Reference(view->size(), {}) : Mark(view->size(), mark);
        QCOMPARE(view->ComposeImage(), expected);
    }

    // The three marks must differ from each other, and from an empty table, so the previous test
    // cannot pass by drawing nothing.
    void theMarksAreDistinctPictures() {
        QVERIFY(Mark(view->size(), 0) != Mark(view->size(), 1));
        QVERIFY(Mark(view->size(), 1) != Mark(view->size(), 2));
        QVERIFY(Mark(view->size(), 0) != Reference(view->size(), {}));
    }

    // In bitmap mode, the view shows the part of the picture under its own position in the parent,
    // here (30, 40), sized 72 by 100.
    void theBitmapModeCopiesTheViewsOwnPlaceOfTheTable() {
        QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                picture.setPixelColor(x, y, QColor(x % 256, y % 256, 77));
        view->move(30, 40);
        view->BackgroundMode = FS_BITMAP;
        view->BackgroundBitmap = &picture;
        const QImage shown = view->ComposeImage();
        QCOMPARE(shown, picture.copy(30, 40, 72, 100));
        view->BackgroundBitmap = nullptr; // no picture: the table colour
        QCOMPARE(view->ComposeImage(), Reference(view->size(), {}));
    }

    // In normal mode, a picture that is set is still ignored, and the table colour is shown.
    void theNormalModeIgnoresThePicture() {
        QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        view->BackgroundBitmap = &picture;
        QCOMPARE(view->ComposeImage(), Reference(view->size(), {}));
    }

    // The frame is two lines deep. The outer line is black at the top and left and grey at the
    // right and bottom. The inner line reverses this, giving an etched look. A card drawn at the
    // origin covers the frame.
    void theFrameIsEtchedAndCardsCoverIt() {
        view->resize(77, 105);
        view->IsBordered = true;
        QImage shown = view->ComposeImage();
        const QColor black(0, 0, 0), grey(128, 128, 128);
        QCOMPARE(shown.pixelColor(10, 0), black);   // outer top
        QCOMPARE(shown.pixelColor(0, 10), black);   // outer left
        QCOMPARE(shown.pixelColor(76, 10), grey);   // outer right
        QCOMPARE(shown.pixelColor(10, 104), grey);  // outer bottom
        QCOMPARE(shown.pixelColor(10, 1), grey);    // inner top
        QCOMPARE(shown.pixelColor(1, 10), grey);    // inner left
        QCOMPARE(shown.pixelColor(75, 10), black);  // black right edge, inside the grey
        QCOMPARE(shown.pixelColor(10, 103), black); // black bottom edge
        QCOMPARE(shown.pixelColor(20, 20), Table);  // the inside stays the table
        Deal(*view, 1);
        shown = view->ComposeImage();
        QVERIFY(shown.pixelColor(30, 1) != grey); // the card lies over the frame
    }

    // A hidden view renders nothing: the blue target comes out unchanged.
    void aHiddenViewDrawsNothing() {
        Deal(*view, 3);
        view->hide();
        QImage target(72, 100, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::blue);
        QPainter painter(&target);
        view->render(&painter);
        painter.end();
        QImage blue(72, 100, QImage::Format_ARGB32_Premultiplied);
        blue.fill(Qt::blue);
        QCOMPARE(target, blue);
    }

    // Changing fields and dealing cards schedules no paint, even after pending events are
    // processed. Repaint paints at once, so the count is 1 straight after the call, with no event
    // loop in between.
    void nothingRepaintsUntilAsked() {
        CountPaints counter;
        view->installEventFilter(&counter);
        QCoreApplication::processEvents();
        counter.paints = 0;
        view->XOffset = 16;
        view->State = FS_EMPTY;
        Deal(*view, 2);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        view->Repaint();
        QCOMPARE(counter.paints, 1);
        view->removeEventFilter(&counter);
    }

    // Deleting the view must not free the cards its pile holds. The card is still read afterwards
    // and then deleted by the test.
    void destroyingTheViewLeavesItsCardsAlive() {
        TCardPileView *other = new TCardPileView(&table);
        TCard *card = new TCard(FS_SPADES, FS_KING, 1);
        other->CardPile->AddCard(card);
        delete other;
        QCOMPARE(card->ShortName, QStringLiteral("KS")); // still a live card (ASan checks)
        delete card;
    }
};

QTEST_MAIN(PileViewPaintTest)
#include "test_pileview_paint.moc"
