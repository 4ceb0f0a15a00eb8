#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>

class QPainter;
class QPixmap;
class TImageList;

enum _CardSuit : std::int8_t { FS_CLUBS = 0, FS_SPADES = 1, FS_DIAMONDS = 2, FS_HEARTS = 3 };

enum _CardValue : std::int8_t {
    FS_ACE = 0,
    FS_TWO,
    FS_THREE,
    FS_FOUR,
    FS_FIVE,
    FS_SIX,
    FS_SEVEN,
    FS_EIGHT,
    FS_NINE,
    FS_TEN,
    FS_JACK,
    FS_QUEEN,
    FS_KING
};

enum _CardSize : std::uint8_t { FS_SMALL = 0, FS_LARGE = 1 };

// One playing card. The class also keeps, once for the whole program, the
// image lists of all faces and backs in the current card size.
class TCard {
public:
    TCard();
    TCard(_CardSuit suit, _CardValue value);
    TCard(_CardSuit suit, _CardValue value, int faceUp);
    explicit TCard(int cardNumber);

    _CardSuit Suit = FS_CLUBS;
    _CardValue Value = FS_ACE;
    std::uint8_t Color = 0; // written only by GetCardColor
    bool FaceUp = false;
    std::int32_t CardNumber = 0;
    QString ShortName;
    std::int32_t LowPoints = 0;
    std::int32_t HighPoints = 0;
    bool Selected = false;

    void Flip() { FaceUp = !FaceUp; }
    void DrawCardOnCanvas(QPoint point, QPainter &canvas) const;
    std::uint8_t GetCardColor();
    void GetCardBitmap(QPixmap &bitmap) const;

    // Class operations.
    static void LoadCardBitmaps();
    static void LoadSmallCardBitmaps();
    static void FreeCardBitmaps();
    static void SetCardSize(_CardSize size);
    static _CardSize GetCardSize() { return CardSize; }
    static void SetBackIndex(int index) { BackIndex = index; }
    static int GetBackIndex() { return BackIndex; }
    static TImageList *GetCardImageList() { return CardImages; }
    static TImageList *GetBackImageList() { return BackImages; }
    // Width and height of one card at the current size.
    static int CardWidth();
    static int CardHeight();
    // How many times the face list has been built (lets tests see reloads).
    static int ImageLoadCount() { return LoadCount; }

private:
    void Setup();
    static void LoadBitmaps(const char *format, int width, int height);

    static TImageList *CardImages;
    static TImageList *BackImages;
    static bool ImagesLoaded;
    static _CardSize CardSize;
    static int BackIndex;
    static int LoadCount;
};
