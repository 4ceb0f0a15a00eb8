#pragma once

#include "model/card.h"
#include "tools/cardart/cardmetrics.h"

#include <QImage>
#include <QString>

// The bitmaps are numbered as the game loads them: the 52 faces suit by suit
// (clubs, spades, diamonds, hearts; ace to king), then the joker, three
// backs and five pile marks.
inline constexpr int FirstFaceArt = 100;
inline constexpr int JokerArt = 152;
inline constexpr int FirstBackArt = 153;
inline constexpr int FirstMarkArt = 156;
inline constexpr int LastArt = 160;

// Each bitmap is also drawn twice as fine for high-density screens, stored
// beside it with "@2x" in its name.
inline constexpr int SharpArtRatio = 2;

int faceArtNumber(_CardSuit suit, _CardValue value);
QString artFileName(int number, ArtSize size, int ratio = 1);

// The finished bitmap: opaque colours, exact magenta where the table shows.
// A ratio above 1 draws the same card that many times finer.
QImage renderArt(int number, ArtSize size, int ratio = 1);

// Writes every bitmap in both sizes and both ratios into `folder`; false and
// a reason on failure.
bool writeAllArt(const QString &folder, QString &error);
