#pragma once

#include "dialogs/optionsdialog.h"

#include "../support/fakedesktop.h"
#include "../support/settingsfolder.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

// Records what the file chooser was asked, and can fail like a broken one.
class ChooserDesktop : public FakeDesktop {
public:
    QString askedStart, askedFilter;
    int fileChoosers = 0;
    bool chooserFails = false;
    QString chooseFile(QWidget *, const QString &start, const QString &filter) override;
};

// A fresh dialog, desktop and settings folder for each test.
class OptionsFixture {
protected:
    std::unique_ptr<ChooserDesktop> fake;
    std::unique_ptr<SettingsFolder> folder;
    std::unique_ptr<TOptionsDialogForm> dialog;
    QTemporaryDir pictures;

    void setUp();
    void tearDown();
    // Frees the class-wide card and pile-mark images the sample pile loaded.
    static void freeImages();

    // Opens the store past its first run with exactly these [Options] lines.
    void openWith(const QByteArray &options);
    // Shows the dialog (loading it from the file) on its Background page.
    void showDialog();
    // A 20 x 10 BMP of one colour in the pictures folder.
    QString pictureFile(const QString &name, QColor color);
    QColor panelColor() const;
    QImage shownPreview() const;
};

// The sample's size tiled with the picture, as the table tiles it.
QImage Tiled(const QImage &tile);
