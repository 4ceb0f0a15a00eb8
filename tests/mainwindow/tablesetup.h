#pragma once

#include <QString>
#include <QStringList>

class TMainForm;
class TCardPileView;

// Lays out a table by card names ("5H 6H", bottom first): fans 0 to 17, then
// the foundations. Everything the table held before is freed; the new cards
// lie face up and belong to the table.
void SetTable(TMainForm &form, const QStringList &fans, const QStringList &foundations = {});
// The pile's cards by name, bottom first.
QString Names(const TCardPileView *view);
// All eighteen fans, " | " between them.
QString Fans(const TMainForm &form);
