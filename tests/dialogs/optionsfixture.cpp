/*
 * Builds a fresh dialog, fake desktop and settings folder for each Options dialog test, and adds
 * helpers that fill the settings file, show the Background page and make one-colour pictures.
 * setUp must run before any helper. tearDown drops the dialog first and closes the settings store
 * before its folder goes.
 */
#include "optionsfixture.h"

#include "model/card.h"
#include "model/pilemarks.h"
#include "settings/gamedata.h"
#include "tablepicture/tiling.h"

#include <QFrame>
#include <QLabel>
#include <QTabWidget>

#include <stdexcept>

QString ChooserDesktop::chooseFile(QWidget *, const QString &start, const QString &filter) {
    ++fileChoosers;
    askedStart = start;
    askedFilter = filter;
    // The ask is recorded before the throw, so a test can still check what a broken chooser was
    // given.
    if (chooserFails)
        throw std::runtime_error("chooser broke");
    return fileAnswer;
}

void OptionsFixture::setUp() {
    fake = std::make_unique<ChooserDesktop>();
    folder = std::make_unique<SettingsFolder>();
    dialog = std::make_unique<TOptionsDialogForm>();
}

void OptionsFixture::tearDown() {
    dialog.reset();
    CloseSettings();
    folder.reset();
    fake.reset();
}

void OptionsFixture::freeImages() {
    TCard::FreeCardBitmaps();
    FreePileBitmaps();
}

void OptionsFixture::openWith(const QByteArray &options) {
    // The store is opened on a file that holds only [Main]. The second write then replaces the
    // file, so the [Options] lines are read only when showing loads the dialog.
    folder->write("[Main]\nInit=1\n");
    OpenSettingsIn(folder->path());
    folder->write("[Main]\nInit=1\n[Options]\n" + options);
}

void OptionsFixture::showDialog() {
    dialog->show();
    dialog->pageBackground->setCurrentWidget(dialog->tabBackground);
}

QString OptionsFixture::pictureFile(const QString &name, QColor color) {
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(color);
    const QString path = pictures.filePath(name);
    // A write failure is not checked; the path is returned either way.
    picture.save(path, "BMP");
    return path;
}

QColor OptionsFixture::panelColor() const {
    return dialog->PanelBackground->palette().color(QPalette::Window);
}

QImage OptionsFixture::shownPreview() const {
    return dialog->ImageWallpaper->pixmap().toImage();
}

QImage Tiled(const QImage &tile) {
    // 195 x 187 is the size of the dialog's ImageWallpaper preview.
    QImage image(195, 187, QImage::Format_RGB32);
    TileImage(image, tile);
    return image;
}
