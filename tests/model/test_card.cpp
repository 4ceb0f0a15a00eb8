/*
 * Tests TCard: how a card number splits into suit, rank and short name, point values, the cached
 * colour, and how a card draws itself. Pictures are compared by painting the card and the expected
 * pixmap onto the same green ground, so transparent parts compare as green. The card and back
 * image lists, the back index and the card size are shared by every card; FreeCardBitmaps drops
 * the lists and the next card built loads them again. Finer screens get cached higher-ratio
 * pictures, and MaskedImage turns the magenta key transparent.
 */
#include "model/card.h"
#include "model/imagelist.h"
#include "model/pilemarks.h"
#include "resources/resourcestore.h"

#include <QPainter>
#include <QtTest>

namespace {

// What a card draws on a neutral background at (0, 0).
QImage Drawn(const TCard &card) {
    // The green fill shows through any transparent pixel the card leaves.
    QImage image(72, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 128, 0));
    QPainter painter(&image);
    card.DrawCardOnCanvas(QPoint(0, 0), painter);
    return image;
}

// The same on a device of `ratio` device pixels per pixel.
QImage DrawnAt(const TCard &card, qreal ratio) {
    // The image holds 72 by 100 times ratio device pixels but paints as 72 by 100, so the card
    // keeps its logical place and size.
    QImage image((QSizeF(72, 100) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0, 128, 0));
    QPainter painter(&image);
    card.DrawCardOnCanvas(QPoint(0, 0), painter);
    return image;
}

// The same green ground under a plain pixmap, for comparing with Drawn.
QImage Expected(const QPixmap &pixmap) {
    QImage image(72, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 128, 0));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, pixmap);
    return image;
}

} // namespace

class CardTest : public QObject {
    Q_OBJECT
private slots:
    void constructorsSetSuitRankNameAndFace_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("faceUp");
        // A number is suit * 13 + rank, with clubs 0, spades 1, diamonds 2 and hearts 3: 51 = 3 *
        // 13 + 12 is the king of hearts. Cards built from a number start face down and unselected.
        QTest::newRow("king of hearts by number") << 51 << 3 << 12 << "KH" << false;
        QTest::newRow("ace of spades by number") << 13 << 1 << 0 << "AS" << false;
        QTest::newRow("ten of diamonds by number") << 35 << 2 << 9 << "TD" << false;
        QTest::newRow("ace of clubs by number") << 0 << 0 << 0 << "AC" << false;
    }

    void constructorsSetSuitRankNameAndFace() {
        QFETCH(int, number);
        QFETCH(int, suit);
        QFETCH(int, value);
        QFETCH(QString, name);
        QFETCH(bool, faceUp);
        TCard card(number);
        QCOMPARE(int(card.Suit), suit);
        QCOMPARE(int(card.Value), value);
        QCOMPARE(card.ShortName, name);
        QCOMPARE(card.FaceUp, faceUp);
        QCOMPARE(card.CardNumber, number);
        QCOMPARE(card.Selected, false);
    }

    void theOtherConstructorsComputeTheNumber() {
        const TCard plain;
        QCOMPARE(plain.ShortName, QStringLiteral("AC"));
        QCOMPARE(plain.FaceUp, false);
        // The suit and rank constructor computes the same number, hearts 3 and ten 9 giving 3 * 13
        // + 9 = 48; a third argument of 1 puts it face up, while two arguments leave it face down.
        const TCard tenOfHearts(FS_HEARTS, FS_TEN, 1);
        QCOMPARE(tenOfHearts.CardNumber, 48);
        QCOMPARE(tenOfHearts.FaceUp, true);
        QCOMPARE(tenOfHearts.ShortName, QStringLiteral("TH"));
        const TCard queen(FS_SPADES, FS_QUEEN);
        QCOMPARE(queen.CardNumber, 24);
        QCOMPARE(queen.FaceUp, false);
        QCOMPARE(TCard(FS_DIAMONDS, FS_NINE, 7).FaceUp, true); // any non-zero is face up
    }

    void pointsCountAcesLowAndHigh() {
        // Aces score 1 low and 11 high; jack, queen and king score 10 both ways.
        const int low[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
        const int high[13] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
        for (int v = 0; v < 13; ++v) {
            const TCard card(FS_CLUBS, static_cast<_CardValue>(v));
            QCOMPARE(card.LowPoints, low[v]);
            QCOMPARE(card.HighPoints, high[v]);
        }
    }

    void colourIsCachedOnlyWhenAsked() {
        TCard heart(FS_HEARTS, FS_TWO);
        // Color stays 0 until GetCardColor fills it: hearts and diamonds give 1, spades 0.
        QCOMPARE(heart.Color, 0);
        QCOMPARE(heart.GetCardColor(), 1);
        QCOMPARE(heart.Color, 1);
        TCard spade(FS_SPADES, FS_TWO);
        QCOMPARE(spade.GetCardColor(), 0);
        QCOMPARE(TCard(FS_DIAMONDS, FS_TWO).GetCardColor(), 1);
    }

    void flippingTwiceRestoresTheFace() {
        TCard card(FS_CLUBS, FS_SIX, 1);
        card.Flip();
        QCOMPARE(card.FaceUp, false);
        card.Flip();
        QCOMPARE(card.FaceUp, true);
    }

    void aFaceUpCardDrawsItsOwnFace() {
        const TCard card(FS_HEARTS, FS_TEN, 1);
        // The face picture's index is the card number, 48; the picture at 47 must differ, so the
        // index is not one off.
        QCOMPARE(Drawn(card), Expected(TCard::GetCardImageList()->Image(48)));
        QVERIFY(Drawn(card) != Expected(TCard::GetCardImageList()->Image(47)));
    }

    void aFaceDownCardDrawsTheChosenBackWhateverItIs() {
        // The back index applies to cards already built: after it returns to 0 the same two is
        // drawn with back 0.
        TCard::SetBackIndex(1);
        const TCard king(FS_HEARTS, FS_KING);
        const TCard two(FS_CLUBS, FS_TWO);
        const QImage back = Expected(TCard::GetBackImageList()->Image(1));
        QCOMPARE(Drawn(king), back);
        QCOMPARE(Drawn(two), back);
        TCard::SetBackIndex(0);
        QCOMPARE(Drawn(two), Expected(TCard::GetBackImageList()->Image(0)));
    }

    void aSelectedFaceIsDarkenedByHalf() {
        TCard card(FS_CLUBS, FS_ACE, 1);
        const QImage normal = Drawn(card);
        card.Selected = true;
        const QImage selected = Drawn(card);
        // The white middle of the face turns mid grey; the table corner stays.
        const QColor middle = selected.pixelColor(36, 50);
        // Allowing 2 levels for rounding, the middle's red must be half the unselected value.
        QVERIFY2(qAbs(middle.red() - normal.pixelColor(36, 50).red() / 2) <= 2,
                 qPrintable(middle.name()));
        QCOMPARE(selected.pixelColor(0, 0), normal.pixelColor(0, 0));
    }

    void imagesLoadOnceAndAgainAfterFreeing() {
        const TCard first(FS_CLUBS, FS_ACE);
        // The first card loads the images if they are absent; a second card must not load them
        // again.
        const int loads = TCard::ImageLoadCount();
        const TCard second(FS_CLUBS, FS_TWO);
        QCOMPARE(TCard::ImageLoadCount(), loads);
        // The large set holds 53 face pictures and 3 backs.
        QCOMPARE(TCard::GetCardImageList()->Count(), 53);
        QCOMPARE(TCard::GetBackImageList()->Count(), 3);
        // Freeing drops both the card set and the pile marks; the next card built loads them
        // again, one load more.
        TCard::FreeCardBitmaps();
        QCOMPARE(TCard::GetCardImageList(), nullptr);
        QCOMPARE(PileBitmaps, nullptr);
        const TCard third(FS_CLUBS, FS_THREE);
        QCOMPARE(TCard::ImageLoadCount(), loads + 1);
        QCOMPARE(TCard::GetCardImageList()->ImageSize(), QSize(72, 100));
    }

    void changingTheCardSizeSwapsTheSetsAndTheMarks() {
        const TCard card(FS_CLUBS, FS_ACE);
        LoadPileBitmaps();
        const int loads = TCard::ImageLoadCount();
        // Cards start large, so asking for large loads nothing.
        TCard::SetCardSize(FS_LARGE); // already large: nothing happens
        QCOMPARE(TCard::ImageLoadCount(), loads);
        // Switching to small swaps the card set to 45 by 63 and resizes the five pile marks with
        // it; LoadPileBitmaps above made sure the marks exist.
        TCard::SetCardSize(FS_SMALL);
        QCOMPARE(TCard::GetCardSize(), FS_SMALL);
        QCOMPARE(TCard::GetCardImageList()->ImageSize(), QSize(45, 63));
        QVERIFY(PileBitmaps != nullptr);
        QCOMPARE(PileBitmaps->ImageSize(), QSize(45, 63));
        QCOMPARE(PileBitmaps->Count(), 5);
        TCard::SetCardSize(FS_LARGE);
        QCOMPARE(TCard::GetCardImageList()->ImageSize(), QSize(72, 100));
        QCOMPARE(PileBitmaps->ImageSize(), QSize(72, 100));
    }

    // A screen of a higher ratio draws the card's finer picture: as drawn at
    // 2, brought smoothly down between 1 and 2. Each is made once per ratio
    // and kept, not made again for every paint.
    void finerScreensDrawTheFinerPicture_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("faceUp");
        QTest::addColumn<QString>("resource");
        for (qreal ratio : {1.25, 1.5, 2.0}) {
            const QString at = QString::number(ratio);
            QTest::newRow(qPrintable("ten of hearts at " + at)) << ratio << true << "FSCARD148";
            QTest::newRow(qPrintable("back at " + at)) << ratio << false << "FSCARD154";
        }
    }
    void finerScreensDrawTheFinerPicture() {
        QFETCH(qreal, ratio);
        QFETCH(bool, faceUp);
        QFETCH(QString, resource);
        TCard::SetBackIndex(1);
        const TCard card(FS_HEARTS, FS_TEN, faceUp ? 1 : 0);
        // The expected picture is built on its own: the sharp resource for this ratio, masked on
        // magenta, brought to 72 by 100 at this ratio by ImageAtRatio and painted on green.
        const QImage fine = MaskedImage(LoadSharpBitmapResource(resource, ratio), Qt::magenta);
        QImage expected((QSizeF(72, 100) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(ratio);
        expected.fill(QColor(0, 128, 0));
        QPainter painter(&expected);
        painter.drawImage(0, 0, ImageAtRatio(fine, QSize(72, 100), ratio));
        painter.end();
        const QImage drawn = DrawnAt(card, ratio);
        QCOMPARE(drawn, expected);
        // Not the ordinary picture made larger.
        const QImage plain = Drawn(card).scaled(drawn.size());
        QVERIFY(drawn.convertToFormat(QImage::Format_RGB32) !=
                plain.convertToFormat(QImage::Format_RGB32));

        TImageList *list = faceUp ? TCard::GetCardImageList() : TCard::GetBackImageList();
        const int index = faceUp ? 48 : 1;
        // Picture caches per index and ratio: a second call returns the same pixmap, with the same
        // cacheKey, and at ratio 1 it is the ordinary Image itself.
        const QPixmap first = list->Picture(index, ratio);
        QCOMPARE(first.devicePixelRatio(), ratio);
        QCOMPARE(list->Picture(index, ratio).cacheKey(), first.cacheKey());
        // Ordinary screens keep the ordinary picture itself.
        QCOMPARE(list->Picture(index, 1.0).cacheKey(), list->Image(index).cacheKey());
    }

    void aSelectedFaceIsDarkenedByHalfOnFinerScreensToo() {
        TCard card(FS_CLUBS, FS_ACE, 1);
        const QImage normal = DrawnAt(card, 2);
        card.Selected = true;
        const QImage selected = DrawnAt(card, 2);
        // At ratio 2 the middle of the card is device pixel (72, 100), double (36, 50).
        const QColor middle = selected.pixelColor(72, 100);
        QVERIFY2(qAbs(middle.red() - normal.pixelColor(72, 100).red() / 2) <= 2,
                 qPrintable(middle.name()));
        QCOMPARE(selected.pixelColor(0, 0), normal.pixelColor(0, 0));
    }

    void magentaBecomesTransparent() {
        QImage image(4, 1, QImage::Format_RGB32);
        image.setPixelColor(0, 0, QColor(255, 0, 255));
        // Only the exact key turns transparent: a red of 254 stays opaque, and so does white.
        image.setPixelColor(1, 0, QColor(254, 0, 255));
        image.setPixelColor(2, 0, QColor(255, 255, 255));
        image.setPixelColor(3, 0, QColor(255, 0, 255));
        const QImage masked = MaskedImage(image, QColor(255, 0, 255));
        QCOMPARE(qAlpha(masked.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(masked.pixel(1, 0)), 255);
        QCOMPARE(qAlpha(masked.pixel(2, 0)), 255);
        QCOMPARE(qAlpha(masked.pixel(3, 0)), 0);
    }

    // Palette pictures are masked through their colours; the result is the
    // one masking every pixel of the same picture in true colour gives.
    void palettePicturesAreMaskedAsTrueColourOnes_data() {
        QTest::addColumn<QImage>("image");
        QImage small(5, 2, QImage::Format_Indexed8);
        // The key, a near miss, a transparent key and an ordinary colour.
        small.setColorTable(
            {qRgb(255, 0, 255), qRgb(254, 0, 255), qRgba(255, 0, 255, 0), qRgb(10, 20, 30)});
        // Pixel (x, y) takes entry (x + y) % 4, so all four entries appear in the 5 by 2 picture.
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                small.setPixel(x, y, (x + y) % 4);
        QTest::newRow("every kind of colour") << small;
        for (const char *name : {"FSCARD100", "FSCARD151", "SFSCARD156", "FSCARD158"}) {
            const QImage card = LoadBitmapResource(QString::fromLatin1(name));
            // The card resources must load as palette pictures, or the row would not reach the
            // palette path.
            QCOMPARE(card.format(), QImage::Format_Indexed8);
            QTest::newRow(name) << card;
        }
    }
    void palettePicturesAreMaskedAsTrueColourOnes() {
        QFETCH(QImage, image);
        // Converting to ARGB32 first and masking every pixel gives the reference; the palette path
        // must match it and come out premultiplied.
        const QImage trueColour = image.convertToFormat(QImage::Format_ARGB32);
        const QImage viaPalette = MaskedImage(image, QColor(255, 0, 255));
        QCOMPARE(viaPalette.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(viaPalette == MaskedImage(trueColour, QColor(255, 0, 255)));
    }
};

QTEST_MAIN(CardTest)
#include "test_card.moc"
