#pragma once

#include <QString>

class TCardPile;

// The pile's cards by two-letter name ("AC 5D"), bottom first.
QString PileNames(const TCardPile &pile);
// Appends new cards named like "AC 5D", bottom first; the caller frees them.
void FillPile(TCardPile &pile, const QString &names, bool faceUp = false);
