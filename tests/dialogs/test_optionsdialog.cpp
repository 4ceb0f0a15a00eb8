// Loading, writing and leaving the Options dialog; its controls, flags and help.
#include "optionsfixture.h"

#include "../support/keybykey.h"

#include "dialogs/optionscolorpanel.h"
#include "settings/gamedata.h"
#include "sound/sound.h"
#include "tablepicture/colorword.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Walks the file line by line and gives the key names of the [Options] section in file order, each
// cut before its first '=' and trimmed. A key written twice is listed twice, and an empty file
// gives an empty list.
QStringList OptionKeysInOrder(const QByteArray &file) {
    QStringList keys;
    bool inOptions = false;
    for (const QByteArray &line : file.split('\n')) {
        // Each section header sets the state afresh, so keys of later sections are left out. Only
        // an exact "[Options]" counts after trimming, so "[options]" does not.
        if (line.startsWith('['))
            inOptions = line.trimmed() == "[Options]";
        else if (inOptions && line.contains('='))
            keys << QString::fromUtf8(line.left(line.indexOf('=')).trimmed());
    }
    return keys;
}

// Booleans are stored as "1" or "0".
QString Flag(const QAbstractButton *box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// Stored as the signed decimal of the colour word; for example 0x123456 gives "1193046" and
// 0x010203 gives "66051".
QString Word(std::uint32_t color) {
    return QString::number(static_cast<int>(color));
}

// What OK writes for the dialog as it stands, in its order.
QList<TKeyWrite> OkWrites(const TOptionsDialogForm &form) {
    // The first seven writes come in a fixed order, whatever the dialog shows.
    QList<TKeyWrite> writes = {
        {"Options", "BGColor", Word(form.SolidColor)},
        {"Options", "SoundEnabled", Flag(form.CheckBoxSoundEnabled)},
        {"Options", "ConfirmationsEnabled", Flag(form.CheckBoxConfirmationsEnabled)},
        {"Options", "AutoFoundAces", Flag(form.CheckBoxAutoFoundAces)},
        {"Options", "AutoMove", Flag(form.CheckBoxAutoMove)},
        {"Options", "ShowStatusBar", Flag(form.CheckBoxStatusBar)},
        {"Options", "CompressLayout", Flag(form.CheckBoxCompressLayout)}};
    const QRadioButton *const types[] = {form.RadioButtonSolid, form.RadioButtonWallpaper,
                                         form.RadioButtonBitmap, form.RadioButtonGradient};
    // Only a checked radio adds BackgroundType, with its index 0 to 3. With none checked, as after
    // type 7, no such write is listed.
    for (int type = 0; type < 4; ++type)
        if (types[type]->isChecked())
            writes.append({"Options", "BackgroundType", QString::number(type)});
    // The Bitmap value is the full path in the hidden long label. GradientDir is "1" when button 1
    // (vertical) is checked, else "0".
    writes += {{"Options", "ImageNum", QString::number(form.ListBoxWallpaper->currentRow())},
               {"Options", "Bitmap", form.lblBitmapFilenameLong->text()},
               {"Options", "GradientDir", Flag(form.RadioGroupGradientItems->button(1))},
               {"Options", "GradientStart", Word(form.StartColor)},
               {"Options", "GradientEnd", Word(form.EndColor)},
               {"Options", "GradientQuality", Flag(form.CheckBoxGradientQuality)}};
    return writes;
}

} // namespace

// QObject supplies the test slots and OptionsFixture the per-test dialog, desktop and folder.
class OptionsDialogTest : public QObject, public OptionsFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    // The card and pile-mark images are shared by the whole class, so they are freed once after
    // the last test.
    void cleanupTestCase() { freeImages(); }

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
        // Defaults with no [Options] keys: solid 0x66B022, gradient 0xFF0000 to 0x800000, high
        // quality on, Solid type and no bitmap name.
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
        // GradientDir=5 checks button 1. The backslash path is split on its backslashes, leaving
        // "felt.bmp" as the short name.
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
        // Raised before showing, so the last check proves that loading clears it.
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
        // The panel shows the word converted by ColorFromWord, not the raw number.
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
        // The long label holds the full path that OK stores, but it is never shown.
        QCOMPARE(dialog->lblBitmapFilenameLong->isHidden(), true);
        QCOMPARE(OptionsChanged, false); // cleared even though loading ran the handlers
    }

    void okWritesEveryKeyInOrder_data() {
        QTest::addColumn<QByteArray>("typeLine");
        QTest::addColumn<bool>("typeWritten");
        QTest::newRow("a known type") << QByteArray("BackgroundType=2\n") << true;
        // Type 7 matches no radio, so OK writes no BackgroundType key.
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
        // The known-type row picks Bitmap (type 2) and gives it a path. The type 7 row leaves
        // every radio unchecked and the path empty.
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
        // Raised before OK, so the check after it can show that OK leaves the flag as it was.
        OptionsChanged = true;
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(dialog->isHidden());
        // Unlike Cancel and Escape, OK neither clears nor sets OptionsChanged.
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
        // The file held no ImageNum, so the wallpaper list stayed on row 0.
        QCOMPARE(ReadSettingInt("Options", "ImageNum", 99), 0);
        // For type 7 an empty Bitmap is still written, which is why the default "x" does not come
        // back.
        QCOMPARE(ReadSettingString("Options", "Bitmap", "x"),
                 typeWritten ? QStringLiteral("/pics/felt.bmp") : QString());
        QCOMPARE(ReadSettingInt("Options", "GradientDir", 99), 1);
        QCOMPARE(ReadSettingInt("Options", "GradientStart", 0), 0x010203);
        QCOMPARE(ReadSettingInt("Options", "GradientEnd", 0), 0x0A0B0C);
        QCOMPARE(ReadSettingBool("Options", "GradientQuality", true), false);
    }

    // Four starting files: none at all, one with no Options section, one in an odd format, and one
    // that already holds most of the values.
    void okGivesTheBytesOfItsWritesOneByOne_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("no Options section") << QByteArray("[Main]\nInit=1\n[Stats]\nGames=2\n");
        // Mixes CRLF endings, other-case section and key names, a comment, a quoted value and a
        // key the dialog does not write.
        QTest::newRow("CRLF, other case, comments, quotes")
            << QByteArray("[MAIN]\r\nInit=1\r\n[options]\r\n; colours\r\nbgcolor = 1\r\n"
                          "Bitmap=\" old \"\r\nAUTOMOVE=0\r\nPlayNice=0\r\n[Stats]\r\nGames=2\r\n");
        QTest::newRow("most values as OK writes them")
            << QByteArray("[Main]\nInit=1\n[Options]\nBGColor=1193046\nSoundEnabled=1\n"
                          "ConfirmationsEnabled=1\nAutoFoundAces=1\nAutoMove=0\nShowStatusBar=1\n"
                          "CompressLayout=0\nBackgroundType=3\nImageNum=0\nBitmap=\n"
                          "GradientDir=0\nGradientStart=66051\nGradientEnd=8388608\n"
                          "GradientQuality=1\n");
    }
    void okGivesTheBytesOfItsWritesOneByOne() {
        QFETCH(QByteArray, start);
        openWith("BackgroundType=3\n");
        showDialog();
        // A null start deletes the file after loading, so OK must create it.
        if (start.isNull())
            QFile::remove(folder->filePath());
        else
            folder->write(start);
        dialog->CheckBoxSoundEnabled->setChecked(false);
        dialog->CheckBoxCompressLayout->setChecked(true);
        // A leading blank and an inner space test how the path value is written.
        dialog->lblBitmapFilenameLong->setText(QStringLiteral(" /pics/my felt.bmp"));
        dialog->SolidColor = 0x123456;
        dialog->StartColor = 0x010203;
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(fake->errors, QStringList());
        const QByteArray grouped = folder->read();
        // The whole file must equal what WrittenKeyByKey makes by applying OkWrites to start one
        // key at a time, and no stray entries may be left.
        QCOMPARE(grouped, WrittenKeyByKey(start, OkWrites(*dialog)));
        QCOMPARE(folder->strayEntries(), QStringList());
    }

    void aValueTheFileCannotHoldStoresNoneOfTheOptions() {
        openWith("AutoMove=0\nSoundEnabled=1\n");
        showDialog();
        InitSound();
        const QByteArray before = folder->read();
        dialog->CheckBoxAutoMove->setChecked(true);
        dialog->CheckBoxSoundEnabled->setChecked(false);
        // A line break in the path is a value the file cannot hold, so OK stores none of the
        // options: an error is shown, the dialog stays open and the file is unchanged.
        dialog->lblBitmapFilenameLong->setText(QStringLiteral("/pics/two\nlines.bmp"));
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        QCOMPARE(fake->errors, QStringList{"Unable to write to " + SettingsFilePath()});
        QVERIFY(dialog->isVisible());
        QCOMPARE(folder->read(), before);
        // The sound switch follows the file, not the box it passed on the way.
        QCOMPARE(SoundOn, true);
    }

    void leavingWithoutOkWritesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("changedAfter");
        // All three ways leave the dialog Rejected with the file unchanged. Cancel and Escape
        // clear OptionsChanged, but the caption's close button keeps it.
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
        // These clicks raise OptionsChanged first, so the flag can be seen cleared or kept.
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
        // Sound, aces, confirmations and Help leave the flag down; every other control raises it.
        // The type column sets the background type when a control is shown only under that type,
        // such as Browse under type 2.
        QTest::newRow("Sound Enabled") << 0 << "CheckBoxSoundEnabled" << false;
        QTest::newRow("aces") << 0 << "CheckBoxAutoFoundAces" << false;
        QTest::newRow("confirmations") << 0 << "CheckBoxConfirmationsEnabled" << false;
        QTest::newRow("auto move") << 0 << "CheckBoxAutoMove" << true;
        QTest::newRow("status bar") << 0 << "CheckBoxStatusBar" << true;
        QTest::newRow("compress layout") << 0 << "CheckBoxCompressLayout" << true;
        // The card-size radios sit in a hidden group, yet clicking them still raises the flag.
        QTest::newRow("hidden small cards") << 0 << "RadioSmallCards" << true;
        QTest::newRow("hidden large cards") << 0 << "RadioLargeCards" << true;
        // Type 3 is stored so that clicking Solid really changes the type.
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
        // The fake refuses the colour chooser, so Edit and the colour panels raise the flag even
        // when no colour is taken.
        fake->colorAccepted = false;
        // "Vertical" is not an object name; the vertical direction is button 1 of the group.
        if (control == QLatin1String("Vertical")) {
            dialog->RadioGroupGradientItems->button(1)->click();
        } else if (auto *button = dialog->findChild<QAbstractButton *>(control)) {
            button->click();
        } else {
            // A name that matches no button is a colour panel. It must be visible, and it is
            // clicked with the mouse.
            auto *panel = dialog->findChild<TOptionsColorPanel *>(control);
            QVERIFY(panel && panel->isVisible());
            QTest::mouseClick(panel, Qt::LeftButton);
        }
        QCOMPARE(OptionsChanged, raises);
        QVERIFY(dialog->isVisible());
    }

    void eachTypeShowsItsOwnControls_data() {
        // When set, a dialog is first shown with this type, then hidden and the store closed,
        // before the second showing under test.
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
        // Type 7 or -1 checks no radio and shows none of the type controls, even after a showing
        // of type 3 had shown the gradient ones.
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
            // All the type controls share Panel1 as their parent, so they overlay one another and
            // only visibility tells them apart.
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
        // The preview's 195 x 187 matches the size Tiled builds.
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

    void aRefusedWriteOnOkIsShownAndTheDialogStaysOpen() {
        openWith(QByteArray());
        showDialog();
        // A directory with the file's name makes the write fail. The error is shown, the dialog
        // stays open and the result stays Rejected.
        QVERIFY(QFile::remove(folder->filePath()));
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("Corvale.ini/inside")));
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
        QCOMPARE(fake->errors, QStringList{"Unable to write to " + SettingsFilePath()});
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }

    void helpOpensTheTopicOfTheFormOrTheFocusedControl_data() {
        QTest::addColumn<QString>("focused"); // empty: the Help button is clicked
        QTest::addColumn<int>("topic");
        // The Help button opens the form's topic 130. F1 opens the focused control's own topic.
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
            // showDialog leaves the Background page current, so a General-tab control needs its
            // tab brought up before it can take focus.
            if (control->parentWidget() == dialog->tabGeneral)
                dialog->pageBackground->setCurrentWidget(dialog->tabGeneral);
            dialog->activateWindow();
            // Focus and the F1 key reach the control only once the window is active.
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
        // The card-size, sound-options and card-selection groups stay hidden even with the General
        // tab current, while the sound box itself is visible.
        for (QGroupBox *group : {dialog->GroupBoxCardSize, dialog->GroupBoxSoundOptions,
                                 dialog->GroupBoxCardSelection})
            QVERIFY(group->isHidden());
        QVERIFY(dialog->CheckBoxSoundEnabled->isVisible());
        QVERIFY(dialog->lblBitmapFilenameLong->isHidden());
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "test_optionsdialog.moc"
