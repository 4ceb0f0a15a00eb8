/*
 * Command-line entry point for the tableart tool. With one argument it writes every wallpaper,
 * dither mask, app icon, menu icon and toolbar glyph as NAME.png into that folder, followed by the
 * @2x copies. With three arguments it builds a contact sheet, a help preview, or per-size app
 * icons for an icon theme. Any other form prints the usage text. Every path ends in Save, which
 * turns a null image or a failed write into exit status 1.
 */
#include "appicon.h"
#include "contactsheet.h"
#include "dithermasks.h"
#include "helppreview.h"
#include "menuicons.h"
#include "toolbarglyphs.h"
#include "wallpapers.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

int Usage() {
    QTextStream(stderr) << "usage: tableart OUTDIR\n"
                           "       tableart --sheet BITMAPDIR OUT.png\n"
                           "       tableart --help-preview HTML OUT.png\n"
                           "       tableart --theme-icons THEMEDIR NAME\n";
    // Status 2 marks bad arguments, kept apart from the 1 that Save returns when a file cannot be
    // written.
    return 2;
}

int Save(const QImage &image, const QString &path) {
    // A null image is reported exactly like a failed write, so a picture that could not be built
    // never leaves an empty file behind unnoticed.
    if (image.isNull() || !image.save(path)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

// Every picture but the dither masks again, drawn twice as fine for
// high-density screens and named NAME@2x. The masks keep their pixels on any
// screen, so they have no finer version.
ArtList SharpArt() {
    constexpr int Ratio = 2;
    ArtList art = Wallpapers(Ratio);
    // Only the 32-pixel application icon gets a sharp copy, and it is added here by name rather
    // than through the full AppIcons list.
    art << NamedArt{QStringLiteral("CORVALE_ICON"), AppIcon(32, Ratio)} << MenuIcons(Ratio)
        << ToolbarGlyphs(Ratio);
    // Each name gains the suffix after the art is gathered, so MENUICON3 becomes MENUICON3@2x.
    for (NamedArt &item : art)
        item.name += QStringLiteral("@%1x").arg(Ratio);
    return art;
}

int WriteArt(const QString &folder) {
    // The result of mkpath is not checked; a folder that could not be made shows up as the first
    // failed Save.
    QDir().mkpath(folder);
    ArtList art = Wallpapers();
    art << DitherMasks() << AppIcons() << MenuIcons() << ToolbarGlyphs() << SharpArt();
    // Writing stops at the first failure, and files already written stay in the folder.
    for (const NamedArt &item : art)
        if (Save(item.image, QDir(folder).filePath(item.name + QStringLiteral(".png"))) != 0)
            return 1;
    return 0;
}

// THEMEDIR/NxN/apps/NAME.png for an icon theme such as hicolor.
int WriteThemeIcons(const QString &theme, const QString &name) {
    for (int size : ThemeIconSizes()) {
        // Both %2 markers take the size, so theme "hicolor" at size 48 gives hicolor/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
        QDir().mkpath(folder);
        if (Save(AppIcon(size), QDir(folder).filePath(name + QStringLiteral(".png"))) != 0)
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication application(argc, argv); // fonts for the previews
    // mid(1) drops the program name, leaving only the user's arguments.
    const QStringList arguments = application.arguments().mid(1);
    // Any lone argument is taken as the output folder, even one that looks like an option.
    if (arguments.size() == 1)
        return WriteArt(arguments[0]);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--sheet"))
        return Save(ContactSheet(arguments[1]), arguments[2]);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--help-preview"))
        return Save(HelpPreview(arguments[1]), arguments[2]);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--theme-icons"))
        return WriteThemeIcons(arguments[1], arguments[2]);
    return Usage();
}
