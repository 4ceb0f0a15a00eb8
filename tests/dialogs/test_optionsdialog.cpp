#include "dialogs/optionscolorpanel.h"
#include "dialogs/optionsdialog.h"
#include "mainwindow/colorword.h"
#include "mainwindow/gradient.h"
#include "mainwindow/tiling.h"
#include "model/pilemarks.h"
#include "pileview/cardpileview.h"
#include "resources/resourcestore.h"
#include "settings/gamedata.h"

#include "../support/fakedesktop.h"
#include "../support/settingsfolder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

// Records what the file chooser was asked, and can fail like a broken one.
class ChooserDesktop : public FakeDesktop {
public:
    QString askedStart, askedFilter;
    int fileChoosers = 0;
    bool chooserFails = false;
    QString chooseFile(QWidget *, const QString &start, const QString &filter) override {
        ++fileChoosers;
        askedStart = start;
        askedFilter = filter;
        if (chooserFails)
            throw std::runtime_error("chooser broke");
        return fileAnswer;
    }
};

QStringList OptionKeysInOrder(const QByteArray &file) {
    QStringList keys;
    bool inOptions = false;
    for (const QByteArray &line : file.split('\n')) {
        if (line.startsWith('['))
            inOptions = line.trimmed() == "[Options]";
        else if (inOptions && line.contains('='))
            keys << QString::fromUtf8(line.left(line.indexOf('=')).trimmed());
    }
    return keys;
}

QImage Tiled(const QImage &tile) {
    QImage image(195, 187, QImage::Format_RGB32);
    TileImage(image, tile);
    return image;
}

} // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ChooserDesktop> fake;
    std::unique_ptr<SettingsFolder> folder;
    std::unique_ptr<TOptionsDialogForm> dialog;
    QTemporaryDir pictures;

    // Opens the store past its first run with exactly these [Options] lines.
    void openWith(const QByteArray &options) {
        folder->write("[Main]\nInit=1\n");
        OpenSettingsIn(folder->path());
        folder->write("[Main]\nInit=1\n[Options]\n" + options);
    }
    void showDialog() {
        dialog->show();
        dialog->pageBackground->setCurrentWidget(dialog->tabBackground);
    }
    QString pictureFile(const QString &name, QColor color) {
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(color);
        const QString path = pictures.filePath(name);
        picture.save(path, "BMP");
        return path;
    }
    QColor panelColor() const { return dialog->PanelBackground->palette().color(QPalette::Window); }
    QImage shownPreview() const { return dialog->ImageWallpaper->pixmap().toImage(); }

private slots:
    void init() {
        fake = std::make_unique<ChooserDesktop>();
        folder = std::make_unique<SettingsFolder>();
        dialog = std::make_unique<TOptionsDialogForm>();
    }
    void cleanup() {
        dialog.reset();
        CloseSettings();
        folder.reset();
        fake.reset();
    }
    void cleanupTestCase() {
        TCard::FreeCardBitmaps();
        FreePileBitmaps();
    }

    void showingLoadsEveryControlFromTheFile_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QList<bool>>("checks"); // sound, aces, auto move, confirm, bar, compress
        QTest::addColumn<uint>("solid");
        QTest::addColumn<int>("wallpaper");
        QTest::addColumn<int>("direction");
        QTest::addColumn<uint>("start");
        QTest::addColumn<uint>("end");
        QTest::addColumn<bool>("quality");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("empty file gives the defaults")
            << QByteArray() << QList<bool>{true, true, false, true, true, false} << 0x66B022u << 0
            << 0 << 0xFF0000u << 0x800000u << true << "RadioButtonSolid"
            << "";
        QTest::newRow("every value stored")
            << QByteArray("SoundEnabled=0\nAutoFoundAces=0\nAutoMove=1\nConfirmationsEnabled=0\n"
                          "ShowStatusBar=0\nCompressLayout=1\nBGColor=255\nImageNum=6\n"
                          "GradientDir=1\nGradientStart=65280\nGradientEnd=16711935\n"
                          "GradientQuality=0\nBackgroundType=3\nBitmap=/home/me/felt.bmp\n")
            << QList<bool>{false, false, true, false, false, true} << 0xFFu << 6 << 1 << 0xFF00u
            << 0xFF00FFu << false << "RadioButtonGradient"
            << "felt.bmp";
        QTest::newRow("any direction but 0 is vertical, a Windows path keeps its last part")
            << QByteArray("GradientDir=5\nBackgroundType=1\nBitmap=C:\\Pictures\\felt.bmp\n")
            << QList<bool>{true, true, false, true, true, false} << 0x66B022u << 0 << 1 << 0xFF0000u
            << 0x800000u << true << "RadioButtonWallpaper"
            << "felt.bmp";
    }
    void showingLoadsEveryControlFromTheFile() {
        QFETCH(QByteArray, options);
        QFETCH(QList<bool>, checks);
        QFETCH(uint, solid);
        QFETCH(int, wallpaper);
        QFETCH(int, direction);
        QFETCH(uint, start);
        QFETCH(uint, end);
        QFETCH(bool, quality);
        QFETCH(QString, type);
        QFETCH(QString, shortName);
        openWith(options);
        OptionsChanged = true;
        showDialog();
        const QList<bool> shown = {dialog->CheckBoxSoundEnabled->isChecked(),
                                   dialog->CheckBoxAutoFoundAces->isChecked(),
                                   dialog->CheckBoxAutoMove->isChecked(),
                                   dialog->CheckBoxConfirmationsEnabled->isChecked(),
                                   dialog->CheckBoxStatusBar->isChecked(),
                                   dialog->CheckBoxCompressLayout->isChecked()};
        QCOMPARE(shown, checks);
        QCOMPARE(dialog->SolidColor, solid);
        QCOMPARE(panelColor(), ColorFromWord(solid));
        QCOMPARE(dialog->ListBoxWallpaper->currentRow(), wallpaper);
        QCOMPARE(dialog->RadioGroupGradientItems->checkedId(), direction);
        QCOMPARE(dialog->StartColor, start);
        QCOMPARE(dialog->PanelStart->Color(), ColorFromWord(start));
        QCOMPARE(dialog->EndColor, end);
        QCOMPARE(dialog->PanelEnd->Color(), ColorFromWord(end));
        QCOMPARE(dialog->CheckBoxGradientQuality->isChecked(), quality);
        QVERIFY(dialog->findChild<QRadioButton *>(type)->isChecked());
        QCOMPARE(dialog->lblBitmapFilenameShort->text(), shortName);
        QCOMPARE(dialog->lblBitmapFilenameLong->isHidden(), true);
        QCOMPARE(OptionsChanged, false); // cleared even though loading ran the handlers
    }

    void theWallpaperListShowsTheEightNamesAndTheStoredOne_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("shown"); // the wallpaper the sample tiles
        QTest::newRow("first") << 0 << 0 << 0;
        QTest::newRow("last") << 7 << 7 << 7;
        QTest::newRow("too large: no selection, first wallpaper shown") << 8 << -1 << 0;
        QTest::newRow("negative: no selection, first wallpaper shown") << -1 << -1 << 0;
    }
    void theWallpaperListShowsTheEightNamesAndTheStoredOne() {
        QFETCH(int, stored);
        QFETCH(int, selected);
        QFETCH(int, shown);
        openWith("BackgroundType=1\nImageNum=" + QByteArray::number(stored) + "\n");
        showDialog();
        QCOMPARE(dialog->ListBoxWallpaper->count(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(dialog->ListBoxWallpaper->item(i)->text(),
                     LoadResourceString(100 + i).left(24));
        QCOMPARE(dialog->ListBoxWallpaper->currentRow(), selected);
        const QImage expected =
            Tiled(LoadBitmapResource(QStringLiteral("WALLBMP%1").arg(100 + shown)));
        QCOMPARE(shownPreview(), expected);
        QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_BITMAP);
        QCOMPARE(dialog->CardPileView1->BackgroundBitmap, &dialog->PreviewImage());

        // OK stores the list's selection as it is, -1 included.
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        QCOMPARE(ReadSettingInt("Options", "ImageNum", 99), selected);
    }

    void choosingAWallpaperShowsItAndSelectsTheType() {
        openWith("BackgroundType=1\nImageNum=0\n");
        showDialog();
        QListWidget *list = dialog->ListBoxWallpaper;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QCOMPARE(list->currentRow(), 2);
        QVERIFY(OptionsChanged);
        QCOMPARE(shownPreview(), Tiled(LoadBitmapResource(QStringLiteral("WALLBMP102"))));
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        QCOMPARE(ReadSettingInt("Options", "ImageNum", 99), 2);
        QCOMPARE(ReadSettingInt("Options", "BackgroundType", 99), 1);
    }

    void okWritesEveryKeyInOrder_data() {
        QTest::addColumn<QByteArray>("typeLine");
        QTest::addColumn<bool>("typeWritten");
        QTest::newRow("a known type") << QByteArray("BackgroundType=2\n") << true;
        QTest::newRow("type 7 checks no button and is not written")
            << QByteArray("BackgroundType=7\n") << false;
    }
    void okWritesEveryKeyInOrder() {
        QFETCH(QByteArray, typeLine);
        QFETCH(bool, typeWritten);
        openWith(typeLine);
        showDialog();
        // An empty section now, so the keys stand in the order OK writes them.
        folder->write("[Main]\nInit=1\n[Options]\n");
        if (typeWritten) {
            dialog->RadioButtonBitmap->click();
            dialog->lblBitmapFilenameLong->setText(QStringLiteral("/pics/felt.bmp"));
        }
        dialog->CheckBoxSoundEnabled->setChecked(false);
        dialog->CheckBoxCompressLayout->setChecked(true);
        dialog->RadioGroupGradientItems->button(1)->setChecked(true);
        dialog->CheckBoxGradientQuality->setChecked(false);
        dialog->SolidColor = 0x123456;
        dialog->StartColor = 0x010203;
        dialog->EndColor = 0x0A0B0C;
        OptionsChanged = true;
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(dialog->isHidden());
        QVERIFY(OptionsChanged); // OK leaves the flag alone
        QStringList order = {
            "BGColor",       "SoundEnabled",   "ConfirmationsEnabled", "AutoFoundAces",  "AutoMove",
            "ShowStatusBar", "CompressLayout", "BackgroundType",       "ImageNum",       "Bitmap",
            "GradientDir",   "GradientStart",  "GradientEnd",          "GradientQuality"};
        if (!typeWritten)
            order.removeAll(QStringLiteral("BackgroundType"));
        QCOMPARE(OptionKeysInOrder(folder->read()), order);
        QCOMPARE(ReadSettingInt("Options", "BGColor", 0), 0x123456);
        QCOMPARE(ReadSettingBool("Options", "SoundEnabled", true), false);
        QCOMPARE(ReadSettingBool("Options", "ConfirmationsEnabled", false), true);
        QCOMPARE(ReadSettingBool("Options", "AutoFoundAces", false), true);
        QCOMPARE(ReadSettingBool("Options", "AutoMove", true), false);
        QCOMPARE(ReadSettingBool("Options", "ShowStatusBar", false), true);
        QCOMPARE(ReadSettingBool("Options", "CompressLayout", false), true);
        if (typeWritten)
            QCOMPARE(ReadSettingInt("Options", "BackgroundType", 99), 2);
        QCOMPARE(ReadSettingInt("Options", "ImageNum", 99), 0);
        QCOMPARE(ReadSettingString("Options", "Bitmap", "x"),
                 typeWritten ? QStringLiteral("/pics/felt.bmp") : QString());
        QCOMPARE(ReadSettingInt("Options", "GradientDir", 99), 1);
        QCOMPARE(ReadSettingInt("Options", "GradientStart", 0), 0x010203);
        QCOMPARE(ReadSettingInt("Options", "GradientEnd", 0), 0x0A0B0C);
        QCOMPARE(ReadSettingBool("Options", "GradientQuality", true), false);
    }

    void leavingWithoutOkWritesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("changedAfter");
        QTest::newRow("Cancel clears the flag") << "cancel" << false;
        QTest::newRow("Escape is Cancel") << "escape" << false;
        QTest::newRow("the caption's close button keeps the flag") << "close" << true;
    }
    void leavingWithoutOkWritesNothing() {
        QFETCH(QString, how);
        QFETCH(bool, changedAfter);
        openWith("BackgroundType=0\n");
        showDialog();
        const QByteArray before = folder->read();
        dialog->CheckBoxStatusBar->click();
        dialog->RadioButtonGradient->click();
        dialog->CheckBoxSoundEnabled->click();
        QVERIFY(OptionsChanged);
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(dialog->isHidden());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(folder->read(), before);
        QCOMPARE(OptionsChanged, changedAfter);
    }

    void onlyLayoutAndBackgroundControlsRaiseOptionsChanged_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("raises");
        QTest::newRow("Sound Enabled") << 0 << "CheckBoxSoundEnabled" << false;
        QTest::newRow("aces") << 0 << "CheckBoxAutoFoundAces" << false;
        QTest::newRow("confirmations") << 0 << "CheckBoxConfirmationsEnabled" << false;
        QTest::newRow("auto move") << 0 << "CheckBoxAutoMove" << true;
        QTest::newRow("status bar") << 0 << "CheckBoxStatusBar" << true;
        QTest::newRow("compress layout") << 0 << "CheckBoxCompressLayout" << true;
        QTest::newRow("hidden small cards") << 0 << "RadioSmallCards" << true;
        QTest::newRow("hidden large cards") << 0 << "RadioLargeCards" << true;
        QTest::newRow("Solid Color") << 3 << "RadioButtonSolid" << true;
        QTest::newRow("Gradient") << 0 << "RadioButtonGradient" << true;
        QTest::newRow("Wallpaper") << 0 << "RadioButtonWallpaper" << true;
        QTest::newRow("Bitmap") << 0 << "RadioButtonBitmap" << true;
        QTest::newRow("Edit ...") << 0 << "btnColorEdit" << true;
        QTest::newRow("Browse ...") << 2 << "btnBitmapBrowse" << true;
        QTest::newRow("High Quality") << 3 << "CheckBoxGradientQuality" << true;
        QTest::newRow("Direction") << 3 << "Vertical" << true;
        QTest::newRow("Start") << 3 << "PanelStart" << true;
        QTest::newRow("End") << 3 << "PanelEnd" << true;
        QTest::newRow("Help") << 0 << "HelpBtn" << false;
    }
    void onlyLayoutAndBackgroundControlsRaiseOptionsChanged() {
        QFETCH(int, type);
        QFETCH(QString, control);
        QFETCH(bool, raises);
        openWith("BackgroundType=" + QByteArray::number(type) + "\n");
        showDialog();
        QVERIFY(!OptionsChanged);
        fake->colorAccepted = false;
        if (control == QLatin1String("Vertical")) {
            dialog->RadioGroupGradientItems->button(1)->click();
        } else if (auto *button = dialog->findChild<QAbstractButton *>(control)) {
            button->click();
        } else {
            auto *panel = dialog->findChild<TOptionsColorPanel *>(control);
            QVERIFY(panel && panel->isVisible());
            QTest::mouseClick(panel, Qt::LeftButton);
        }
        QCOMPARE(OptionsChanged, raises);
        QVERIFY(dialog->isVisible());
    }

    void eachTypeShowsItsOwnControls_data() {
        QTest::addColumn<QByteArray>("earlierType"); // stored at a showing before
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QStringList>("shown");
        const QStringList gradient = {"RadioGroupGradient", "PanelStart", "PanelEnd",
                                      "CheckBoxGradientQuality"};
        QTest::newRow("0 solid") << QByteArray() << 0 << "RadioButtonSolid"
                                 << QStringList{"btnColorEdit"};
        QTest::newRow("1 wallpaper")
            << QByteArray() << 1 << "RadioButtonWallpaper" << QStringList{"ListBoxWallpaper"};
        QTest::newRow("2 bitmap") << QByteArray() << 2 << "RadioButtonBitmap"
                                  << QStringList{"btnBitmapBrowse", "lblBitmapFilenameShort"};
        QTest::newRow("3 gradient") << QByteArray() << 3 << "RadioButtonGradient" << gradient;
        QTest::newRow("7 at the first showing") << QByteArray() << 7 << "" << QStringList();
        QTest::newRow("-1") << QByteArray() << -1 << "" << QStringList();
        QTest::newRow("7 after a showing of type 3") << QByteArray("3") << 7 << "" << QStringList();
        QTest::newRow("0 after a showing of type 3")
            << QByteArray("3") << 0 << "RadioButtonSolid" << QStringList{"btnColorEdit"};
    }
    void eachTypeShowsItsOwnControls() {
        QFETCH(QByteArray, earlierType);
        QFETCH(int, type);
        QFETCH(QString, checked);
        QFETCH(QStringList, shown);
        if (!earlierType.isEmpty()) {
            openWith("BackgroundType=" + earlierType + "\n");
            showDialog();
            dialog->hide();
            CloseSettings();
        }
        openWith("BackgroundType=" + QByteArray::number(type) + "\n");
        showDialog();
        for (auto *radio : {dialog->RadioButtonSolid, dialog->RadioButtonWallpaper,
                            dialog->RadioButtonBitmap, dialog->RadioButtonGradient})
            QCOMPARE(radio->isChecked(), radio->objectName() == checked);
        const QStringList all = {
            "btnColorEdit",       "ListBoxWallpaper", "btnBitmapBrowse", "lblBitmapFilenameShort",
            "RadioGroupGradient", "PanelStart",       "PanelEnd",        "CheckBoxGradientQuality"};
        for (const QString &name : all) {
            QWidget *control = dialog->findChild<QWidget *>(name);
            QVERIFY2(control->parentWidget() == dialog->Panel1, qPrintable(name));
            QCOMPARE(control->isVisible(), shown.contains(name));
        }
    }

    void typeControlsStandAtTheirPlaces() {
        openWith("BackgroundType=3\n");
        showDialog();
        QCOMPARE(dialog->btnColorEdit->pos(), QPoint(44, 46));
        QCOMPARE(dialog->ListBoxWallpaper->pos(), QPoint(12, 10));
        QCOMPARE(dialog->btnBitmapBrowse->pos(), QPoint(34, 42));
        QCOMPARE(dialog->lblBitmapFilenameShort->pos(), QPoint(14, 81));
        QCOMPARE(dialog->RadioGroupGradient->pos(), QPoint(8, 5));
        QCOMPARE(dialog->PanelStart->pos(), QPoint(12, 65));
        QCOMPARE(dialog->PanelEnd->pos(), QPoint(77, 65));
        QCOMPARE(dialog->CheckBoxGradientQuality->y(), 95);
        QCOMPARE(dialog->ImageWallpaper->geometry(), QRect(1, 1, 195, 187));
        // Nothing in the type panel overlaps another control or leaves the panel.
        const QList<QWidget *> gradient = {dialog->RadioGroupGradient, dialog->PanelStart,
                                           dialog->PanelEnd, dialog->CheckBoxGradientQuality};
        for (QWidget *a : gradient) {
            QVERIFY(dialog->Panel1->rect().contains(a->geometry()));
            for (QWidget *b : gradient)
                QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
        }
    }

    void colourChoosersChangeOnlyWhenAccepted_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Edit ... accepted") << "btnColorEdit" << true;
        QTest::newRow("Edit ... cancelled") << "btnColorEdit" << false;
        QTest::newRow("Start accepted") << "PanelStart" << true;
        QTest::newRow("Start cancelled") << "PanelStart" << false;
        QTest::newRow("End accepted") << "PanelEnd" << true;
    }
    void colourChoosersChangeOnlyWhenAccepted() {
        QFETCH(QString, control);
        QFETCH(bool, accepted);
        const bool solid = control == QLatin1String("btnColorEdit");
        openWith(solid ? "BackgroundType=0\n" : "BackgroundType=3\nGradientQuality=0\n");
        showDialog();
        fake->colorAccepted = accepted;
        fake->colorAnswer = QColor(10, 20, 30);
        std::uint32_t &word = solid                                    ? dialog->SolidColor
                              : control == QLatin1String("PanelStart") ? dialog->StartColor
                                                                       : dialog->EndColor;
        const std::uint32_t before = word;
        if (solid)
            QTest::mouseClick(dialog->btnColorEdit, Qt::LeftButton);
        else
            QTest::mouseClick(dialog->findChild<QWidget *>(control), Qt::LeftButton);
        const std::uint32_t expected = accepted ? 0x1E140Au : before;
        QCOMPARE(word, expected);
        QVERIFY(OptionsChanged);
        if (solid) {
            QCOMPARE(panelColor(), ColorFromWord(expected));
        } else {
            QCOMPARE(dialog->findChild<TOptionsColorPanel *>(control)->Color(),
                     ColorFromWord(expected));
            // The sample follows at once: plain bands start and end in the two colours.
            const QImage preview = shownPreview();
            QCOMPARE(preview.pixelColor(0, 0), ColorFromWord(dialog->StartColor));
            QCOMPARE(preview.pixelColor(194, 0), ColorFromWord(dialog->EndColor));
        }
    }

    void theGradientSampleIsPaintedByTheTablePainter_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("quality");
        QTest::newRow("horizontal, plain") << 0 << false;
        QTest::newRow("vertical, plain") << 1 << false;
        QTest::newRow("horizontal, High Quality") << 0 << true;
        QTest::newRow("vertical, High Quality") << 1 << true;
    }
    void theGradientSampleIsPaintedByTheTablePainter() {
        QFETCH(int, direction);
        QFETCH(bool, quality);
        openWith("BackgroundType=3\nGradientStart=0\nGradientEnd=16777215\nGradientDir=" +
                 QByteArray::number(direction) +
                 "\nGradientQuality=" + QByteArray::number(quality) + "\n");
        showDialog();
        const QImage preview = shownPreview();
        QCOMPARE(preview.size(), QSize(195, 187));
        QVERIFY(dialog->ImageWallpaper->isVisible());
        QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_BITMAP);
        QCOMPARE(dialog->CardPileView1->BackgroundBitmap, &dialog->PreviewImage());
        QCOMPARE(preview.pixelColor(0, 0), QColor(Qt::black));

        // Along the gradient plain bands only ever get lighter, 32 steps in
        // all; the dithered passes let the darker colour show between lighter
        // pixels.
        const int length = direction == 0 ? 195 : 187;
        QSet<QRgb> colours;
        int darkerSteps = 0;
        for (int i = 0; i < length; ++i) {
            const QRgb here = direction == 0 ? preview.pixel(i, 5) : preview.pixel(5, i);
            colours << here;
            if (i > 0 && qGray(here) < qGray(direction == 0 ? preview.pixel(i - 1, 5)
                                                            : preview.pixel(5, i - 1)))
                ++darkerSteps;
        }
        if (quality) {
            QVERIFY(darkerSteps > 0);
        } else {
            QCOMPARE(darkerSteps, 0);
            QCOMPARE(colours.size(), 32);
            const QPoint last = direction == 0 ? QPoint(194, 0) : QPoint(0, 186);
            QCOMPARE(preview.pixelColor(last), QColor(Qt::white));
        }
        QImage expected(195, 187, QImage::Format_RGB32);
        QPainter canvas(&expected);
        const TGradientRect rect{0, 0, 195, 187};
        if (direction == 0)
            PaintHorizontalGradient(canvas, Qt::black, Qt::white, rect, quality ? 16 : 32, quality);
        else
            PaintVerticalGradient(canvas, Qt::black, Qt::white, rect, quality ? 16 : 32, quality);
        canvas.end();
        QCOMPARE(preview, expected);

        // Switching the quality repaints the sample at once.
        dialog->CheckBoxGradientQuality->click();
        QVERIFY(shownPreview() != preview);
    }

    void solidColorHidesThePictureAndThePileUsesThePanelColour() {
        openWith("BackgroundType=1\nBGColor=255\n");
        showDialog();
        QVERIFY(dialog->ImageWallpaper->isVisible());
        dialog->RadioButtonSolid->click();
        QVERIFY(!dialog->ImageWallpaper->isVisible());
        QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_NORMAL);
        QCOMPARE(dialog->CardPileView1->palette().color(QPalette::Window), QColor(255, 0, 0));
        QVERIFY(dialog->btnColorEdit->isVisible());
        QVERIFY(!dialog->ListBoxWallpaper->isVisible());
    }

    void browsingForABitmap_data() {
        QTest::addColumn<QString>("stored"); // "file", "vanished" or ""
        QTest::addColumn<QString>("answer"); // "file", "unreadable", "" or "fails"
        QTest::addColumn<bool>("pictureShown");
        QTest::newRow("an existing file chosen") << ""
                                                 << "file" << true;
        QTest::newRow("chooser cancelled keeps the stored file") << "file"
                                                                 << "" << true;
        QTest::newRow("stored file vanished, chooser cancelled") << "vanished"
                                                                 << "" << false;
        QTest::newRow("a file that is no picture") << ""
                                                   << "unreadable" << false;
        QTest::newRow("a failing chooser is ignored") << "file"
                                                      << "fails" << true;
    }
    void browsingForABitmap() {
        QFETCH(QString, stored);
        QFETCH(QString, answer);
        QFETCH(bool, pictureShown);
        const QString file = pictureFile(QStringLiteral("felt.bmp"), QColor(0, 128, 0));
        const QString gone = pictures.filePath(QStringLiteral("gone.bmp"));
        const QString storedPath = stored == QLatin1String("file")       ? file
                                   : stored == QLatin1String("vanished") ? gone
                                                                         : QString();
        openWith("BackgroundType=2\nBitmap=" + storedPath.toUtf8() + "\n");
        showDialog();
        QString chosen;
        if (answer == QLatin1String("file")) {
            chosen = file;
        } else if (answer == QLatin1String("unreadable")) {
            chosen = pictures.filePath(QStringLiteral("text.bmp"));
            QFile text(chosen);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a picture");
        }
        fake->fileAnswer = chosen;
        fake->chooserFails = answer == QLatin1String("fails");
        QTest::mouseClick(dialog->btnBitmapBrowse, Qt::LeftButton);

        QCOMPARE(fake->fileChoosers, 1);
        QCOMPARE(fake->askedFilter, QStringLiteral("Bitmaps (*.bmp)"));
        QCOMPARE(fake->askedStart, stored == QLatin1String("file") ? file : QString());
        const QString path = chosen.isEmpty() ? storedPath : chosen;
        QCOMPARE(dialog->lblBitmapFilenameLong->text(), path);
        QCOMPARE(dialog->lblBitmapFilenameShort->text(), QFileInfo(path).fileName());
        QVERIFY(dialog->RadioButtonBitmap->isChecked());
        QVERIFY(OptionsChanged);
        QCOMPARE(dialog->ImageWallpaper->isVisible(), pictureShown);
        if (pictureShown) {
            QCOMPARE(shownPreview().pixelColor(194, 186), QColor(0, 128, 0));
            QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_BITMAP);
        } else {
            QCOMPARE(panelColor(), ColorFromWord(clBtnFace));
            QCOMPARE(dialog->CardPileView1->BackgroundMode, FS_NORMAL);
        }
        // OK stores the path even when it names no readable file.
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        QCOMPARE(ReadSettingString("Options", "Bitmap", "x"), path);
        QCOMPARE(ReadSettingInt("Options", "BackgroundType", 99), 2);
    }

    void aRefusedWriteOnOkIsShownAndTheDialogStaysOpen() {
        openWith(QByteArray());
        showDialog();
        QVERIFY(QFile::remove(folder->filePath()));
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("Corvale.ini/inside")));
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        QCOMPARE(fake->errors, QStringList{"Unable to write to " + SettingsFilePath()});
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void theSamplePileHoldsThreeFreshCardsAtEachShowing() {
        openWith(QByteArray());
        TCardPileView *view = dialog->CardPileView1;
        QCOMPARE(view->parentWidget(), dialog->PanelBackground);
        QCOMPARE(view->geometry(), QRect(80, 52, 109, 129));
        QCOMPARE(view->XOffset, 12.0f);
        QCOMPARE(view->YOffset, 12.0f);
        QCOMPARE(view->State, FS_RECYCLE);
        for (int showing = 0; showing < 3; ++showing) {
            showDialog();
            QCOMPARE(view->CardPile->Cards.size(), 3);
            QVERIFY(!view->CardPile->Cards.at(0)->FaceUp);
            QVERIFY(!view->CardPile->Cards.at(1)->FaceUp);
            QVERIFY(view->CardPile->CardAt(PILE_TOP)->FaceUp);
            dialog->hide();
        }
        // The leak check of the sanitizer build catches cards not freed here
        // or when the dialog goes.
    }

    void helpOpensTheTopicOfTheFormOrTheFocusedControl_data() {
        QTest::addColumn<QString>("focused"); // empty: the Help button is clicked
        QTest::addColumn<int>("topic");
        QTest::newRow("Help button") << "" << 130;
        QTest::newRow("F1 on Sound Enabled") << "CheckBoxSoundEnabled" << 1000;
        QTest::newRow("F1 on auto move") << "CheckBoxAutoMove" << 1015;
        QTest::newRow("F1 on compress layout") << "CheckBoxCompressLayout" << 1040;
        QTest::newRow("F1 on OK") << "OKBtn" << 1100;
        QTest::newRow("F1 on the wallpaper list") << "ListBoxWallpaper" << 1070;
        QTest::newRow("F1 on the page control") << "pageBackground" << 1090;
    }
    void helpOpensTheTopicOfTheFormOrTheFocusedControl() {
        QFETCH(QString, focused);
        QFETCH(int, topic);
        openWith("BackgroundType=1\n");
        showDialog();
        if (focused.isEmpty()) {
            QTest::mouseClick(dialog->HelpBtn, Qt::LeftButton);
        } else {
            QWidget *control = dialog->findChild<QWidget *>(focused);
            if (control->parentWidget() == dialog->tabGeneral)
                dialog->pageBackground->setCurrentWidget(dialog->tabGeneral);
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
            control->setFocus();
            QTest::keyClick(control, Qt::Key_F1);
        }
        QCOMPARE(fake->helpTopics, QList<int>{topic});
    }

    void theHiddenGroupsAreNeverShown() {
        openWith(QByteArray());
        showDialog();
        dialog->pageBackground->setCurrentWidget(dialog->tabGeneral);
        for (QGroupBox *group : {dialog->GroupBoxCardSize, dialog->GroupBoxSoundOptions,
                                 dialog->GroupBoxCardSelection})
            QVERIFY(group->isHidden());
        QVERIFY(dialog->CheckBoxSoundEnabled->isVisible());
        QVERIFY(dialog->lblBitmapFilenameLong->isHidden());
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "test_optionsdialog.moc"
