// Draws the card faces, backs and pile marks into a folder:
//   cardart <folder> [--sheet <file.png>]
// --sheet also writes a contact sheet of what was drawn, for checking by eye.
#include "tools/cardart/cardset.h"
#include "tools/cardart/contactsheet.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const qsizetype sheetFlag = args.indexOf(QStringLiteral("--sheet"));
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--")) ||
        (sheetFlag >= 0 && sheetFlag + 1 >= args.size())) {
        std::fprintf(stderr, "usage: cardart <output folder> [--sheet <contact sheet.png>]\n");
        return 2;
    }
    QString error;
    if (!writeAllArt(args.first(), error)) {
        std::fprintf(stderr, "cardart: %s\n", qPrintable(error));
        return 1;
    }
    if (sheetFlag >= 0 && !contactSheet(args.first()).save(args.at(sheetFlag + 1))) {
        std::fprintf(stderr, "cardart: cannot write %s\n", qPrintable(args.at(sheetFlag + 1)));
        return 1;
    }
    return 0;
}
