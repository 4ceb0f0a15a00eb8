/*
 * Describes one card by its suit, value, short name and points, and draws it from image lists that
 * all cards share. The first card built loads the images for the current size, and the
 * ImagesLoaded flag stops later cards from loading them again. SetCardSize frees these images,
 * along with the pile images, and loads the other size.
 */
#include "model/card.h"

#include "model/imagelist.h"
#include "model/pilemarks.h"
#include "resources/resourcestore.h"

#include <QPainter>

namespace {
// The letter tables, shared by all cards.
const char SuitLetters[] = "CSDH";
const char ValueLetters[] = "A23456789TJQK";
const QColor Magenta(255, 0, 255);
} // namespace

TImageList *TCard::CardImages = nullptr;
TImageList *TCard::BackImages = nullptr;
bool TCard::ImagesLoaded = false;
_CardSize TCard::CardSize = FS_LARGE;
int TCard::BackIndex = 0;
int TCard::LoadCount = 0;

TCard::TCard() : TCard(FS_CLUBS, FS_ACE) {}

TCard::TCard(_CardSuit suit, _CardValue value) : TCard(suit, value, 0) {}

TCard::TCard(_CardSuit suit, _CardValue value, int faceUp)
    : Suit(suit), Value(value), FaceUp(faceUp != 0), CardNumber(suit * 13 + value) {
    Setup();
}

TCard::TCard(int cardNumber)
    : Suit(static_cast<_CardSuit>(cardNumber / 13)),
      Value(static_cast<_CardValue>(cardNumber % 13)), CardNumber(cardNumber) {
    Setup();
}

void TCard::Setup() {
    Selected = false;
    // Out-of-range indexes read letter 0 rather than past the tables; suit 2 and value 4 give the
    // name "5D".
    const int suit = Suit >= 0 && Suit < 4 ? Suit : 0;
    const int value = Value >= 0 && Value < 13 ? Value : 0;
    ShortName =
        QString(QChar::fromLatin1(ValueLetters[value])) + QChar::fromLatin1(SuitLetters[suit]);
    // Below FS_TEN a card counts its value index plus one, and tens and above count 10; only the
    // ace gets 11 as its high value.
    LowPoints = value >= FS_TEN ? 10 : value + 1;
    HighPoints = value == FS_ACE ? 11 : LowPoints;
    if (CardSize == FS_LARGE)
        LoadCardBitmaps();
    else
        LoadSmallCardBitmaps();
}

void TCard::DrawCardOnCanvas(QPoint point, QPainter &canvas) const {
    if (FaceUp) {
        if (!CardImages)
            return;
        // The image list is shared, so the drawing style is set again before each face is drawn.
        CardImages->DrawingStyle = Selected ? TDrawingStyle::Selected : TDrawingStyle::Normal;
        CardImages->Draw(canvas, point, Suit * 13 + Value);
    } else if (BackImages) {
        BackImages->Draw(canvas, point, BackIndex);
    }
}

// Clubs and spades give 0 and the other suits give 1; the answer is also kept in Color.
std::uint8_t TCard::GetCardColor() {
    Color = (Suit == FS_CLUBS || Suit == FS_SPADES) ? 0 : 1;
    return Color;
}

void TCard::GetCardBitmap(QPixmap &bitmap) const {
    if (CardImages)
        bitmap = CardImages->Image(Suit * 13 + Value);
}

void TCard::LoadBitmaps(const char *format, int width, int height) {
    // Once loaded, the images stay until FreeCardBitmaps clears this flag.
    if (ImagesLoaded)
        return;
    CardImages = new TImageList(QSize(width, height), Qt::black);
    // Reads 53 face images, numbered 100 to 152 in the resource name, each cut to the card size
    // and added with magenta as the mask colour.
    for (int i = 0; i <= 52; ++i) {
        const QString name = QString::asprintf(format, 100 + i);
        const QImage image = LoadBitmapResource(name);
        CardImages->AddMasked(image.copy(0, 0, width, height), Magenta, name);
    }
    BackImages = new TImageList(QSize(width, height), Qt::black);
    for (int i = 0; i <= 2; ++i) {
        const QString name = QString::asprintf(format, 153 + i);
        const QImage image = LoadBitmapResource(name);
        BackImages->AddMasked(image.copy(0, 0, width, height), Magenta, name);
    }
    ImagesLoaded = true;
    ++LoadCount;
}

void TCard::LoadCardBitmaps() {
    LoadBitmaps("FSCARD%d", 72, 100);
}

void TCard::LoadSmallCardBitmaps() {
    LoadBitmaps("sFSCARD%d", 45, 63);
}

void TCard::FreeCardBitmaps() {
    delete CardImages;
    delete BackImages;
    FreePileBitmaps();
    CardImages = nullptr;
    BackImages = nullptr;
    ImagesLoaded = false;
}

void TCard::SetCardSize(_CardSize size) {
    if (size == CardSize)
        return;
    FreeCardBitmaps();
    // Any size other than FS_SMALL is taken as FS_LARGE.
    CardSize = size == FS_SMALL ? FS_SMALL : FS_LARGE;
    if (CardSize == FS_LARGE)
        LoadCardBitmaps();
    else
        LoadSmallCardBitmaps();
    // FreeCardBitmaps also freed the pile images, so they are loaded again here.
    LoadPileBitmaps();
}

int TCard::CardWidth() {
    return CardSize == FS_LARGE ? 72 : 45;
}

int TCard::CardHeight() {
    return CardSize == FS_LARGE ? 100 : 63;
}
