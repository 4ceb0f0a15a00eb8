#pragma once

#include <QDialog>
#include <QImage>

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TCardPileView;
class TOptionsColorPanel;

// Whether a control of the Options dialog was touched at its last showing.
extern bool OptionsChanged;

// The Options dialog: the game's switches and the table background, with a
// sample of the chosen background. Every showing reloads all controls from
// the settings file; only OK writes them back.
class TOptionsDialogForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDialogForm(QWidget *parent = nullptr);
    ~TOptionsDialogForm() override;
    static TOptionsDialogForm &Instance(QWidget *parent = nullptr);

    // Colour words (red in the low byte) being edited.
    std::uint32_t SolidColor = 0;
    std::uint32_t StartColor = 0;
    std::uint32_t EndColor = 0;

    QTabWidget *pageBackground;
    QWidget *tabGeneral;
    QWidget *tabBackground;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
    QPushButton *HelpBtn;

    QCheckBox *CheckBoxSoundEnabled;
    QCheckBox *CheckBoxAutoFoundAces;
    QCheckBox *CheckBoxAutoMove;
    QCheckBox *CheckBoxConfirmationsEnabled;
    QCheckBox *CheckBoxStatusBar;
    QCheckBox *CheckBoxCompressLayout;
    // Never shown; their controls hold no setting.
    QGroupBox *GroupBoxCardSize;
    QRadioButton *RadioSmallCards;
    QRadioButton *RadioLargeCards;
    QGroupBox *GroupBoxSoundOptions;
    QGroupBox *GroupBoxCardSelection;

    QFrame *PanelBackground;
    QLabel *ImageWallpaper;
    QLabel *Label1;
    TCardPileView *CardPileView1;
    QRadioButton *RadioButtonSolid;
    QRadioButton *RadioButtonGradient;
    QRadioButton *RadioButtonWallpaper;
    QRadioButton *RadioButtonBitmap;
    QFrame *Panel1;
    QPushButton *btnColorEdit;
    QListWidget *ListBoxWallpaper;
    QPushButton *btnBitmapBrowse;
    QLabel *lblBitmapFilenameShort;
    QLabel *lblBitmapFilenameLong; // never shown: holds the full path
    QGroupBox *RadioGroupGradient;
    QButtonGroup *RadioGroupGradientItems;
    TOptionsColorPanel *PanelStart;
    TOptionsColorPanel *PanelEnd;
    QCheckBox *CheckBoxGradientQuality;

    // The sample picture; the sample pile copies its background from it.
    const QImage &PreviewImage() const { return previewImage; }

    void FormShow();
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();
    void RadioButtonSolidClick();
    void RadioButtonWallpaperClick();
    void btnColorEditClick();
    void ListBoxWallpaperClick();
    void btnBitmapBrowseClick();
    void PanelStartClick();
    void PanelEndClick();
    void RadioGroupGradientClick();
    void CheckBoxGradientQualityClick();
    void CheckBoxStatusBarClick();
    void CardSizeChange();

    void UpdatePreview();
    void UpdateSamplePile();
    void ShowTypeControls();
    void UpdateShortFileName();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateGeneralPage();
    void CreateBackgroundPage();
    void CreateTypeControls();
    void ConnectHandlers();
    void AssignHelpContexts();
    void WidenForLongestCaption();
    void ShowContextHelp();
    void PlaceTypeControls();
    void LoadBackgroundType();
    // Every option, in the order the file has always been written.
    void WriteOptions();
    void SelectType(QRadioButton *button);
    void SetPanelColor(QWidget *panel, const QColor &color);
    bool PickColor(std::uint32_t &word);
    bool LoadChosenBitmap(QImage &picture) const;
    QList<QWidget *> TypeControls() const;
    int WallpaperIndex() const;

    QImage previewImage;
};
