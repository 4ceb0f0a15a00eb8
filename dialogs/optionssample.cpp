// The sample background of the Options dialog and the controls of the chosen
// background type.
#include "dialogs/optionscolorpanel.h"
#include "dialogs/optionsdialog.h"
#include "pileview/cardpileview.h"
#include "platform/desktop.h"
#include "resources/resourcestore.h"
#include "tablepicture/colorword.h"
#include "tablepicture/gradient.h"
#include "tablepicture/tiling.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// An empty path is rejected without touching the file system. A directory also counts as missing,
// because only files pass.
bool FileExists(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

// ShowTypeControls hides every control in this list that the chosen type does not use. A control
// added to Panel1 but not listed here would stay visible for every type.
QList<QWidget *> TOptionsDialogForm::TypeControls() const {
    return {btnColorEdit,       ListBoxWallpaper, btnBitmapBrowse, lblBitmapFilenameShort,
            RadioGroupGradient, PanelStart,       PanelEnd,        CheckBoxGradientQuality};
}

// Numbers without a wallpaper show the first one, as on the table.
int TOptionsDialogForm::WallpaperIndex() const {
    // currentRow is -1 when no row is selected. For example, row -1 maps to 0 and loads
    // WALLBMP100, while row 3 loads WALLBMP103.
    const int index = ListBoxWallpaper->currentRow();
    return index >= 0 && index < 8 ? index : 0;
}

// The change is made on a copy of the palette, which is then set back on the panel. It only shows
// on panels that fill their background, as PanelBackground does.
void TOptionsDialogForm::SetPanelColor(QWidget *panel, const QColor &color) {
    QPalette colors = panel->palette();
    colors.setColor(QPalette::Window, color);
    panel->setPalette(colors);
}

// A file that exists but is no readable picture counts as missing, as on the
// table, instead of raising an error each time the sample is drawn.
bool TOptionsDialogForm::LoadChosenBitmap(QImage &picture) const {
    const QString path = lblBitmapFilenameLong->text();
    return FileExists(path) && picture.load(path) && !picture.isNull();
}

// Builds previewImage for the checked background type and shows it in ImageWallpaper. When there
// is nothing to show, it hides the label so the panel's own colour shows through. Solid Color only
// hides the picture and leaves the panel's colour as it is.
void TOptionsDialogForm::UpdatePreview() {
    const auto showPicture = [this] {
        ImageWallpaper->setPixmap(QPixmap::fromImage(previewImage));
        ImageWallpaper->show();
    };
    const QSize size = ImageWallpaper->size();
    // As many device pixels as the dialog's screen shows, like the table.
    const qreal ratio = ImageWallpaper->devicePixelRatio();
    const auto newPreview = [size, ratio] {
        // The image holds device pixels but paints at the label's logical size. For example, a 195
        // x 187 label at ratio 2 gets a 390 x 374 image.
        QImage preview((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
        preview.setDevicePixelRatio(ratio);
        return preview;
    };
    if (RadioButtonSolid->isChecked()) {
        ImageWallpaper->hide();
    } else if (RadioButtonWallpaper->isChecked()) {
        previewImage = newPreview();
        TileImage(previewImage,
                  LoadSharpBitmapResource(QStringLiteral("WALLBMP%1").arg(100 + WallpaperIndex()),
                                          ratio));
        showPicture();
    } else if (RadioButtonBitmap->isChecked()) {
        QImage picture;
        if (LoadChosenBitmap(picture)) {
            previewImage = newPreview();
            TileImage(previewImage, picture);
            showPicture();
        } else {
            ImageWallpaper->hide();
            SetPanelColor(PanelBackground, ColorFromWord(clBtnFace));
        }
    } else if (RadioButtonGradient->isChecked()) {
        previewImage = newPreview();
        const bool quality = CheckBoxGradientQuality->isChecked();
        const QColor start = ColorFromWord(StartColor);
        const QColor end = ColorFromWord(EndColor);
        // The rectangle is in logical units. A painter on an image with a device pixel ratio
        // scales them, so the gradient covers every device pixel.
        const TGradientRect rect{0, 0, size.width(), size.height()};
        {
            QPainter canvas(&previewImage);
            if (RadioGroupGradientItems->checkedId() == 0)
                PaintHorizontalGradient(canvas, start, end, rect, quality ? 16 : 32, quality);
            else
                PaintVerticalGradient(canvas, start, end, rect, quality ? 16 : 32, quality);
        }
        showPicture();
    }
}

// This must run after UpdatePreview. It points the pile at previewImage, and for Bitmap it decides
// from whether UpdatePreview left the picture visible. The pointer stays valid because
// previewImage is a member that is only ever reassigned.
void TOptionsDialogForm::UpdateSamplePile() {
    const auto usePicture = [this] {
        CardPileView1->BackgroundBitmap = &previewImage;
        CardPileView1->BackgroundMode = FS_BITMAP;
    };
    if (RadioButtonSolid->isChecked()) {
        CardPileView1->BackgroundMode = FS_NORMAL;
    } else if (RadioButtonWallpaper->isChecked() || RadioButtonGradient->isChecked()) {
        usePicture();
    } else if (RadioButtonBitmap->isChecked()) {
        // The preview shows the picture only when the file could be read.
        if (!ImageWallpaper->isHidden()) {
            usePicture();
        } else {
            CardPileView1->BackgroundMode = FS_NORMAL;
            SetPanelColor(PanelBackground, ColorFromWord(clBtnFace));
        }
    } else {
        // If no type is checked, nothing changes and the pile is not repainted.
        return;
    }
    CardPileView1->update();
}

// For example, with Bitmap checked, the browse button and the short name are shown and the other
// six controls are hidden. If no type is checked, the controls keep their current visibility.
void TOptionsDialogForm::ShowTypeControls() {
    QList<QWidget *> shown;
    if (RadioButtonSolid->isChecked())
        shown = {btnColorEdit};
    else if (RadioButtonWallpaper->isChecked())
        shown = {ListBoxWallpaper};
    else if (RadioButtonBitmap->isChecked())
        shown = {btnBitmapBrowse, lblBitmapFilenameShort};
    else if (RadioButtonGradient->isChecked())
        shown = {RadioGroupGradient, PanelStart, PanelEnd, CheckBoxGradientQuality};
    else
        return;
    for (QWidget *control : TypeControls())
        control->setVisible(shown.contains(control));
}

// Paths on this system use "/"; a stored path written elsewhere may use "\".
void TOptionsDialogForm::UpdateShortFileName() {
    // For example, "C:\pics\felt.bmp" has its last backslash at index 7 and no slash (-1), so the
    // label shows "felt.bmp". A path with no separator gives -1 and is shown whole.
    const QString path = lblBitmapFilenameLong->text();
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    lblBitmapFilenameShort->setText(path.mid(cut + 1));
}

void TOptionsDialogForm::btnBitmapBrowseClick() {
    const QString current = lblBitmapFilenameLong->text();
    QString chosen;
    try {
        // The chooser starts at the current file only if that file still exists.
        chosen = desktop().chooseFile(
            this, FileExists(current) ? current : QString(),
            QStringLiteral("Bitmaps (*.bmp);;Pictures (*.bmp *.png *.jpg *.jpeg *.gif)"));
    } catch (...) {
        // A failing chooser leaves the choice as it was.
    }
    // An empty result from the chooser keeps the stored path.
    if (!chosen.isEmpty())
        lblBitmapFilenameLong->setText(chosen);
    // The preview and the sample pile are refreshed only when the path now names an existing file.
    if (FileExists(lblBitmapFilenameLong->text())) {
        UpdateShortFileName();
        UpdatePreview();
        UpdateSamplePile();
    }
    // Bitmap becomes the selected type, and the options count as changed, even when the chooser
    // returned nothing.
    SelectType(RadioButtonBitmap);
    OptionsChanged = true;
}
