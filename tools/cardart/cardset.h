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

int faceArtNumber(_CardSuit suit, _CardValue value);
QString artFileName(int number, ArtSize size);

// The finished bitmap: opaque colours, exact magenta where the table shows.
QImage renderArt(int number, ArtSize size);

// Writes every bitmap in both sizes into `folder`; false and a reason on failure.
bool writeAllArt(const QString &folder, QString &error);
