/*
 * Runs the Options dialog, one instance of which is kept by Instance. Each non-spontaneous showing
 * loads every setting into the controls, checks the stored background type and fills a sample
 * pile. The click handlers then keep the preview and the sample in step and set OptionsChanged. OK
 * writes all controls back in one guarded batch and accepts; Cancel and Escape restore the sound
 * and reject.
 */
#include "dialogs/optionsdialog.h"
#include "dialogs/windowplace.h"

#include "dialogs/optionscolorpanel.h"
#include "model/cardpile.h"
#include "pileview/cardpileview.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "resources/resourcestore.h"
#include "settings/gamedata.h"
#include "settings/settingkeys.h"
#include "sound/sound.h"
#include "tablepicture/colorword.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>

// Set by every change handler, and cleared at the end of FormShow and by Cancel; after OK it still
// tells whether the player touched anything.
bool OptionsChanged = false;

namespace {

// The int setting carries the colour word's bits: a word above INT_MAX is stored as a negative
// number and read back as the same word.
std::uint32_t ReadColorWord(const TIntKey &key) {
    return static_cast<std::uint32_t>(ReadSetting(key));
}

void WriteColorWord(const TIntKey &key, std::uint32_t word) {
    WriteSetting(key, static_cast<int>(word));
}

} // namespace

TOptionsDialogForm::~TOptionsDialogForm() {
    // The pile view lets go of its cards without freeing them; they are ours.
    CardPileView1->CardPile->Empty(true);
}

TOptionsDialogForm &TOptionsDialogForm::Instance(QWidget *parent) {
    // QPointer becomes null when the dialog is deleted, so the next call builds a new one; parent
    // matters only for that creation.
    static QPointer<TOptionsDialogForm> instance;
    if (!instance)
        instance = new TOptionsDialogForm(parent);
    return *instance;
}

void TOptionsDialogForm::showEvent(QShowEvent *event) {
    // Restoring a minimised dialog is no new showing.
    if (!event->spontaneous()) {
        FormShow();
        // FormShow runs first, so the controls are filled before the dialog is centred and shown.
        CentreFrame(this, ScreenArea());
    }
    QDialog::showEvent(event);
}

// Escape is the Cancel button; the caption's close button only closes.
void TOptionsDialogForm::keyPressEvent(QKeyEvent *event) {
    // Escape with a modifier goes on to QDialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TOptionsDialogForm::FormShow() {
    AssignHelpContexts();

    CheckBoxSoundEnabled->setChecked(ReadSetting(Setting::SoundEnabled));
    CheckBoxAutoFoundAces->setChecked(ReadSetting(Setting::AutoFoundAces));
    CheckBoxAutoMove->setChecked(ReadSetting(Setting::AutoMove));
    CheckBoxConfirmationsEnabled->setChecked(ReadSetting(Setting::ConfirmationsEnabled));
    CheckBoxStatusBar->setChecked(ReadSetting(Setting::ShowStatusBar));
    CheckBoxCompressLayout->setChecked(ReadSetting(Setting::CompressLayout));

    SolidColor = ReadColorWord(Setting::BGColor);
    SetPanelColor(PanelBackground, ColorFromWord(SolidColor));

    PlaceTypeControls();
    for (QWidget *control : TypeControls())
        control->hide();

    {
        // Selecting the stored wallpaper is no click of the player's.
        const QSignalBlocker quiet(ListBoxWallpaper);
        ListBoxWallpaper->clear();
        // Resource strings 100 to 107 give the eight wallpaper names, each cut to 24 characters. A
        // stored number outside 0 to 7 selects no row, and OK then stores -1.
        for (int id = 100; id <= 107; ++id)
            ListBoxWallpaper->addItem(LoadResourceString(id).left(24));
        const int number = ReadSetting(Setting::ImageNum);
        ListBoxWallpaper->setCurrentRow(number >= 0 && number < 8 ? number : -1);
    }

    ImageWallpaper->setGeometry(1, 1, PanelBackground->width() - 2, PanelBackground->height() - 2);

    // The table paints any direction but 0 vertically.
    const int direction = ReadSetting(Setting::GradientDir) == 0 ? 0 : 1;
    // The ids 0 and 1 are the direction values, the same ids that checkedId reports to
    // WriteOptions.
    RadioGroupGradientItems->button(direction)->setChecked(true);
    StartColor = ReadColorWord(Setting::GradientStart);
    PanelStart->SetColor(ColorFromWord(StartColor));
    EndColor = ReadColorWord(Setting::GradientEnd);
    PanelEnd->SetColor(ColorFromWord(EndColor));
    CheckBoxGradientQuality->setChecked(ReadSetting(Setting::GradientQuality));

    // Runs after the colours are loaded, because the type's click handler rebuilds the preview
    // from them.
    LoadBackgroundType();

    lblBitmapFilenameLong->setText(ReadSetting(Setting::Bitmap));
    UpdateShortFileName();

    UpdatePreview();

    TCardPile &sample = *CardPileView1->CardPile;
    sample.Empty(true);
    sample.CreateAndShufflePile(-2, 3);
    sample.CardAt(PILE_TOP)->FaceUp = true;

    UpdateSamplePile();

    // Cleared last, since LoadBackgroundType can run a click handler that sets it.
    OptionsChanged = false;
}

// Checks the stored type's button and shows its controls. A value without a
// type leaves no button checked, whatever an earlier showing checked, so OK
// does not store a type the player never saw.
void TOptionsDialogForm::LoadBackgroundType() {
    QRadioButton *const types[] = {RadioButtonSolid, RadioButtonWallpaper, RadioButtonBitmap,
                                   RadioButtonGradient};
    const int type = ReadSetting(Setting::BackgroundType);
    // A checked auto-exclusive radio button cannot be unchecked with setChecked(false), so
    // exclusivity is switched off around each uncheck.
    if (type < 0 || type > 3) {
        for (QRadioButton *button : types) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        return;
    }
    SelectType(types[type]);
    ShowTypeControls();
}

// Checking a type's button that was not checked runs its click handler.
void TOptionsDialogForm::SelectType(QRadioButton *button) {
    if (button->isChecked())
        return;
    button->setChecked(true);
    // Only Solid has its own handler; Wallpaper, Bitmap and Gradient all run
    // RadioButtonWallpaperClick.
    if (button == RadioButtonSolid)
        RadioButtonSolidClick();
    else
        RadioButtonWallpaperClick();
}

void TOptionsDialogForm::PlaceTypeControls() {
    // Centres a control in Panel1; for example, in a 200 x 120 panel an 80 x 24 button lands at
    // (60, 48).
    const auto centred = [this](QWidget *control) {
        return QPoint((Panel1->width() - control->width()) / 2,
                      (Panel1->height() - control->height()) / 2);
    };
    btnColorEdit->move(centred(btnColorEdit));
    ListBoxWallpaper->move(centred(ListBoxWallpaper));
    btnBitmapBrowse->move(centred(btnBitmapBrowse));
    // The short file name is centred across the panel but placed 10 pixels below the browse
    // button, not in the middle.
    lblBitmapFilenameShort->move(centred(lblBitmapFilenameShort).x(),
                                 btnBitmapBrowse->y() + btnBitmapBrowse->height() + 10);
    RadioGroupGradient->move(8, 5);
    PanelStart->move(12, RadioGroupGradient->y() + RadioGroupGradient->height() + 7);
    PanelEnd->move(PanelStart->x() + PanelStart->width() + 12, PanelStart->y());
    CheckBoxGradientQuality->move(centred(CheckBoxGradientQuality).x(),
                                  PanelStart->y() + PanelStart->height() + 5);
}

void TOptionsDialogForm::OKBtnClick() {
    // A refused write stops here with the error shown; the dialog stays open
    // so the player can try again or cancel.
    RunGuarded(this, [this] {
        // One replacement of the file for all of them, and none of them
        // stored when one is refused; the sound switch then follows the file
        // again, not the check box it read on the way.
        try {
            WriteSettingsTogether([this] { WriteOptions(); });
        } catch (...) {
            InitSound();
            throw;
        }
        InitSound();
        accept();
    });
}

void TOptionsDialogForm::WriteOptions() {
    WriteColorWord(Setting::BGColor, SolidColor);
    WriteSetting(Setting::SoundEnabled, CheckBoxSoundEnabled->isChecked());
    InitSound();
    WriteSetting(Setting::ConfirmationsEnabled, CheckBoxConfirmationsEnabled->isChecked());
    WriteSetting(Setting::AutoFoundAces, CheckBoxAutoFoundAces->isChecked());
    WriteSetting(Setting::AutoMove, CheckBoxAutoMove->isChecked());
    WriteSetting(Setting::ShowStatusBar, CheckBoxStatusBar->isChecked());
    WriteSetting(Setting::CompressLayout, CheckBoxCompressLayout->isChecked());
    const QRadioButton *const types[] = {RadioButtonSolid, RadioButtonWallpaper, RadioButtonBitmap,
                                         RadioButtonGradient};
    // Only a checked type is written. With none checked, as LoadBackgroundType leaves an unknown
    // stored type, the stored value stays as it was.
    for (int type = 0; type < 4; ++type)
        if (types[type]->isChecked())
            WriteSetting(Setting::BackgroundType, type);
    // currentRow is -1 when no wallpaper is selected, and that value is stored as it is.
    WriteSetting(Setting::ImageNum, ListBoxWallpaper->currentRow());
    WriteSetting(Setting::Bitmap, lblBitmapFilenameLong->text());
    // Any id other than 1, including -1 for no checked button, stores direction 0.
    WriteSetting(Setting::GradientDir, RadioGroupGradientItems->checkedId() == 1 ? 1 : 0);
    WriteColorWord(Setting::GradientStart, StartColor);
    WriteColorWord(Setting::GradientEnd, EndColor);
    WriteSetting(Setting::GradientQuality, CheckBoxGradientQuality->isChecked());
}

void TOptionsDialogForm::CancelBtnClick() {
    // As after OK, the sound follows the stored setting again.
    InitSound();
    // The caller sees no change after a cancel, however many handlers ran.
    OptionsChanged = false;
    reject();
}

void TOptionsDialogForm::HelpBtnClick() {
    desktop().showHelp(this, 130);
}

void TOptionsDialogForm::RadioButtonSolidClick() {
    // Repaints PanelBackground with the held solid colour before the preview is rebuilt.
    SetPanelColor(PanelBackground, ColorFromWord(SolidColor));
    UpdatePreview();
    UpdateSamplePile();
    ShowTypeControls();
    OptionsChanged = true;
}

void TOptionsDialogForm::RadioButtonWallpaperClick() {
    UpdatePreview();
    UpdateSamplePile();
    ShowTypeControls();
    OptionsChanged = true;
}

// The chooser on the colour word; false when the player cancels.
bool TOptionsDialogForm::PickColor(std::uint32_t &word) {
    QColor chosen;
    if (!desktop().chooseColor(this, ColorFromWord(word), &chosen))
        return false;
    word = WordFromColor(chosen);
    return true;
}

void TOptionsDialogForm::btnColorEditClick() {
    // Selecting Solid first runs its handler when another type was checked. The preview is rebuilt
    // and OptionsChanged is set even when the chooser is cancelled.
    SelectType(RadioButtonSolid);
    if (PickColor(SolidColor))
        SetPanelColor(PanelBackground, ColorFromWord(SolidColor));
    UpdatePreview();
    UpdateSamplePile();
    OptionsChanged = true;
}

void TOptionsDialogForm::ListBoxWallpaperClick() {
    // Not reached while FormShow fills the list, because the list's signals are blocked there.
    SelectType(RadioButtonWallpaper);
    UpdatePreview();
    UpdateSamplePile();
    OptionsChanged = true;
}

void TOptionsDialogForm::PanelStartClick() {
    // Start and End keep their own colour words and need no change of type; the preview is rebuilt
    // either way.
    if (PickColor(StartColor))
        PanelStart->SetColor(ColorFromWord(StartColor));
    UpdatePreview();
    UpdateSamplePile();
    OptionsChanged = true;
}

void TOptionsDialogForm::PanelEndClick() {
    if (PickColor(EndColor))
        PanelEnd->SetColor(ColorFromWord(EndColor));
    UpdatePreview();
    UpdateSamplePile();
    OptionsChanged = true;
}

void TOptionsDialogForm::RadioGroupGradientClick() {
    UpdatePreview();
    UpdateSamplePile();
    OptionsChanged = true;
}

void TOptionsDialogForm::CheckBoxGradientQualityClick() {
    UpdatePreview();
    UpdateSamplePile();
    OptionsChanged = true;
}

void TOptionsDialogForm::CheckBoxStatusBarClick() {
    // Only marks a change; OK writes the status bar setting from the check box.
    OptionsChanged = true;
}

void TOptionsDialogForm::CardSizeChange() {
    OptionsChanged = true;
}
