// Construction of the Options dialog's controls, at the places the game's
// layout fixes; the behaviour is in optionsdialog.cpp and optionssample.cpp.
#include "dialogs/optionscolorpanel.h"
#include "dialogs/optionsdialog.h"
#include "pileview/cardpileview.h"
#include "platform/desktop.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>

namespace {

// Gives the control its object name and its place in parent coordinates, and returns the same
// pointer. This lets each control be created, named and placed in one expression.
template <typename Control> Control *Named(Control *control, const char *name, QRect place) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    return control;
}

} // namespace

// The steps run in a fixed order. The pages come first because CreateTypeControls puts its
// controls on Panel1, which CreateBackgroundPage makes. ConnectHandlers and AssignHelpContexts
// need every control to exist already. WidenForLongestCaption runs last because it measures a
// finished check box and moves the buttons made above.
TOptionsDialogForm::TOptionsDialogForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OptionsDialogForm"));
    setWindowTitle(QStringLiteral("Options"));
    // Asks the window manager for a help button in the title bar next to the close button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    // The user cannot resize the dialog. Only WidenForLongestCaption changes this size afterwards.
    setFixedSize(406, 290);

    // With 8 px on each side, 8 + 390 + 8 gives the dialog's 406 px width. The tabs end at y 252,
    // which leaves room for the button row at y 258.
    pageBackground = Named(new QTabWidget(this), "pageBackground", QRect(8, 8, 390, 244));
    // Both pages are made without a parent. addTab reparents them into the tab widget, which then
    // owns them.
    tabGeneral = new QWidget;
    tabGeneral->setObjectName(QStringLiteral("tabGeneral"));
    tabBackground = new QWidget;
    tabBackground->setObjectName(QStringLiteral("tabBackground"));
    pageBackground->addTab(tabGeneral, QStringLiteral("General"));
    pageBackground->addTab(tabBackground, QStringLiteral("Background"));

    // As the default button, OK is the one Enter presses unless another push button has the focus.
    OKBtn = Named(new QPushButton(QStringLiteral("OK"), this), "OKBtn", QRect(160, 258, 75, 25));
    OKBtn->setDefault(true);
    // The buttons stand 82 px apart, each 75 px wide. Help ends at x 399, 7 px inside the dialog's
    // right edge.
    CancelBtn = Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn",
                      QRect(242, 258, 75, 25));
    HelpBtn =
        Named(new QPushButton(QStringLiteral("&Help"), this), "HelpBtn", QRect(324, 258, 75, 25));

    CreateGeneralPage();
    CreateBackgroundPage();
    CreateTypeControls();
    ConnectHandlers();
    AssignHelpContexts();
    WidenForLongestCaption();

    // Qt has no per-control help contexts: F1 opens the topic of the control
    // that has the focus.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TOptionsDialogForm::ShowContextHelp);
}

// The desktop's font is wider than the one the layout was drawn for: when the
// longest caption of the General page does not fit, the dialog grows wider by
// the difference and the buttons move with its right edge. Nothing shrinks.
void TOptionsDialogForm::WidenForLongestCaption() {
    // The caption of the auto-foundation check box is taken as the longest. For example, with x 12
    // and a size hint of 400, needed is 424 and available is 390 - 4 = 386. That gives an extra of
    // 38, so the dialog becomes 444 px wide and the tabs 428 px.
    const int needed = CheckBoxAutoFoundAces->x() + CheckBoxAutoFoundAces->sizeHint().width() + 12;
    const int available = pageBackground->width() - 4;
    const int extra = std::max(0, needed - available);
    if (extra == 0)
        return;
    setFixedSize(width() + extra, height());
    pageBackground->resize(pageBackground->width() + extra, pageBackground->height());
    // Only the General page's direct check-box children are widened. Controls inside the hidden
    // group boxes keep their sizes.
    for (QWidget *general : tabGeneral->findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly))
        general->resize(general->width() + extra, general->height());
    // The buttons keep their size and shift right by the same amount. Their gap to the right edge
    // therefore stays as laid out.
    for (QPushButton *button : {OKBtn, CancelBtn, HelpBtn})
        button->move(button->x() + extra, button->y());
}

// The six visible check boxes sit 20 px apart from y 24 down, each nearly the full tab width, so a
// long caption has room.
void TOptionsDialogForm::CreateGeneralPage() {
    const auto check = [this](const char *name, const char *caption, int top) {
        return Named(new QCheckBox(QString::fromLatin1(caption), tabGeneral), name,
                     QRect(12, top, 370, 18));
    };
    CheckBoxSoundEnabled = check("CheckBoxSoundEnabled", "Sound Enabled", 24);
    CheckBoxAutoFoundAces = check("CheckBoxAutoFoundAces",
                                  "Automatically Move Aces To Foundations During Initial Deal", 44);
    CheckBoxAutoMove =
        check("CheckBoxAutoMove", "Automatically Move Tableau Cards To Foundations", 64);
    CheckBoxConfirmationsEnabled =
        check("CheckBoxConfirmationsEnabled", "Confirmations Enabled", 84);
    CheckBoxStatusBar = check("CheckBoxStatusBar", "Display Status Bar", 104);
    CheckBoxCompressLayout = check("CheckBoxCompressLayout", "Compress Layout", 124);

    // Groups the game never shows; only the card size buttons have a handler.
    GroupBoxCardSize = Named(new QGroupBox(QStringLiteral("Card Size"), tabGeneral),
                             "GroupBoxCardSize", QRect(12, 150, 180, 60));
    // This position is relative to the group box, not to the page.
    RadioSmallCards =
        Named(new QRadioButton(QStringLiteral("Small Cards (45 x 63)"), GroupBoxCardSize),
              "RadioSmallCards", QRect(8, 18, 165, 18));
    RadioLargeCards =
        Named(new QRadioButton(QStringLiteral("Large Cards (72 x 100)"), GroupBoxCardSize),
              "RadioLargeCards", QRect(8, 38, 165, 18));
    GroupBoxSoundOptions = Named(new QGroupBox(QStringLiteral("Sound Options"), tabGeneral),
                                 "GroupBoxSoundOptions", QRect(200, 24, 180, 90));
    // These check boxes get no name, place or stored pointer. They can only be reached as children
    // of GroupBoxSoundOptions, which owns them.
    const char *sounds[] = {"Shuffle", "Card Up", "Card Down", "Cash In", "Undo", "Select"};
    for (int i = 0; i < 6; ++i)
        new QCheckBox(QString::fromLatin1(sounds[i]), GroupBoxSoundOptions);
    GroupBoxCardSelection =
        Named(new QGroupBox(QStringLiteral("Card Selection Method"), tabGeneral),
              "GroupBoxCardSelection", QRect(200, 150, 180, 60));
    new QRadioButton(QStringLiteral("Badge"), GroupBoxCardSelection);
    new QRadioButton(QStringLiteral("Grayed"), GroupBoxCardSelection);
    // Hiding a group box hides everything inside it too.
    for (QGroupBox *hidden : {GroupBoxCardSize, GroupBoxSoundOptions, GroupBoxCardSelection})
        hidden->hide();
}

// The sample panel fills the left side. The four type buttons are stacked at the right, and Panel1
// below them holds whichever controls the chosen type needs.
void TOptionsDialogForm::CreateBackgroundPage() {
    PanelBackground = Named(new QFrame(tabBackground), "PanelBackground", QRect(8, 12, 197, 189));
    PanelBackground->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelBackground->setLineWidth(1);
    // Without automatic filling, the Window colour that SetPanelColor writes into the palette
    // would not be painted.
    PanelBackground->setAutoFillBackground(true);
    // The picture label fills the inside of the 1 px frame: 197 - 2 = 195 and 189 - 2 = 187. It
    // stays hidden until UpdatePreview has a picture for it.
    ImageWallpaper = Named(new QLabel(PanelBackground), "ImageWallpaper", QRect(1, 1, 195, 187));
    ImageWallpaper->hide();
    // Created after ImageWallpaper, the caption and the sample pile are stacked above the picture,
    // so they stay visible over it.
    Label1 = Named(new QLabel(QStringLiteral("Sample Background"), PanelBackground), "Label1",
                   QRect(13, 12, 170, 18));
    CardPileView1 =
        Named(new TCardPileView(PanelBackground), "CardPileView1", QRect(80, 52, 109, 129));
    // Each card of the sample pile is drawn 12 px further right and 12 px further down than the
    // one beneath it.
    CardPileView1->XOffset = 12.0f;
    CardPileView1->YOffset = 12.0f;
    CardPileView1->State = FS_RECYCLE;

    // All four type buttons share tabBackground as their parent, so Qt makes them exclusive:
    // checking one unchecks the others. The gradient direction buttons have a different parent and
    // form a group of their own.
    const auto radio = [this](const char *name, const char *caption, int top) {
        return Named(new QRadioButton(QString::fromLatin1(caption), tabBackground), name,
                     QRect(240, top, 130, 17));
    };
    RadioButtonSolid = radio("RadioButtonSolid", "Solid Color", 16);
    RadioButtonGradient = radio("RadioButtonGradient", "Gradient", 32);
    RadioButtonWallpaper = radio("RadioButtonWallpaper", "Wallpaper", 48);
    RadioButtonBitmap = radio("RadioButtonBitmap", "Bitmap", 64);

    // Panel1 holds the per-type controls. Their sizes below are chosen to fit inside its 145 x 113
    // px.
    Panel1 = Named(new QFrame(tabBackground), "Panel1", QRect(224, 88, 145, 113));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
}

// Sizes only: the show handler places them.
void TOptionsDialogForm::CreateTypeControls() {
    btnColorEdit = new QPushButton(QStringLiteral("Edit ..."), Panel1);
    btnColorEdit->setObjectName(QStringLiteral("btnColorEdit"));
    btnColorEdit->resize(57, 21);
    ListBoxWallpaper = new QListWidget(Panel1);
    ListBoxWallpaper->setObjectName(QStringLiteral("ListBoxWallpaper"));
    ListBoxWallpaper->resize(121, 93);
    btnBitmapBrowse = new QPushButton(QStringLiteral("Browse ..."), Panel1);
    btnBitmapBrowse->setObjectName(QStringLiteral("btnBitmapBrowse"));
    btnBitmapBrowse->resize(77, 29);
    lblBitmapFilenameShort = new QLabel(QStringLiteral("[None]"), Panel1);
    lblBitmapFilenameShort->setObjectName(QStringLiteral("lblBitmapFilenameShort"));
    lblBitmapFilenameShort->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblBitmapFilenameShort->resize(117, 16);
    // The long label sits on the dialog itself and is never shown. Its text is where the full
    // bitmap path is kept; browsing, loading and the short name all read it from there.
    lblBitmapFilenameLong = new QLabel(this);
    lblBitmapFilenameLong->setObjectName(QStringLiteral("lblBitmapFilenameLong"));
    lblBitmapFilenameLong->hide();

    RadioGroupGradient = new QGroupBox(QStringLiteral("Direction"), Panel1);
    RadioGroupGradient->setObjectName(QStringLiteral("RadioGroupGradient"));
    RadioGroupGradient->resize(129, 53);
    // The button ids follow the array: 0 is Horizontal and 1 is Vertical. UpdatePreview draws a
    // horizontal gradient only when the checked id is 0.
    RadioGroupGradientItems = new QButtonGroup(RadioGroupGradient);
    const char *directions[] = {"Horizontal", "Vertical"};
    for (int i = 0; i < 2; ++i) {
        auto *item = new QRadioButton(QString::fromLatin1(directions[i]), RadioGroupGradient);
        // The two direction buttons sit 17 px apart, starting below the group box title.
        item->setGeometry(8, 17 + 17 * i, 115, 17);
        RadioGroupGradientItems->addButton(item, i);
    }
    // The start and end colour swatches. Their clicked signals lead to the colour pickers for
    // StartColor and EndColor.
    PanelStart = new TOptionsColorPanel(QStringLiteral("Start"), Panel1);
    PanelStart->setObjectName(QStringLiteral("PanelStart"));
    PanelStart->resize(53, 25);
    PanelEnd = new TOptionsColorPanel(QStringLiteral("End"), Panel1);
    PanelEnd->setObjectName(QStringLiteral("PanelEnd"));
    PanelEnd->resize(53, 25);
    CheckBoxGradientQuality = new QCheckBox(QStringLiteral("High Quality"), Panel1);
    CheckBoxGradientQuality->setObjectName(QStringLiteral("CheckBoxGradientQuality"));
    CheckBoxGradientQuality->resize(105, 16);
}

void TOptionsDialogForm::ConnectHandlers() {
    using F = TOptionsDialogForm;
    // Every connection uses clicked, which fires on user action and not on setChecked. So when
    // controls are loaded from the settings, none of these handlers run.
    connect(OKBtn, &QPushButton::clicked, this, &F::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &F::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &F::HelpBtnClick);
    connect(RadioButtonSolid, &QRadioButton::clicked, this, &F::RadioButtonSolidClick);
    // Wallpaper, Bitmap and Gradient share one handler, while Solid Color has its own.
    for (QRadioButton *type : {RadioButtonWallpaper, RadioButtonBitmap, RadioButtonGradient})
        connect(type, &QRadioButton::clicked, this, &F::RadioButtonWallpaperClick);
    connect(btnColorEdit, &QPushButton::clicked, this, &F::btnColorEditClick);
    // Follows the keyboard as well as the mouse; the show handler blocks it
    // while it selects the stored wallpaper.
    connect(ListBoxWallpaper, &QListWidget::currentRowChanged, this, &F::ListBoxWallpaperClick);
    connect(btnBitmapBrowse, &QPushButton::clicked, this, &F::btnBitmapBrowseClick);
    connect(PanelStart, &TOptionsColorPanel::clicked, this, &F::PanelStartClick);
    connect(PanelEnd, &TOptionsColorPanel::clicked, this, &F::PanelEndClick);
    // idClicked passes the button id. The handler takes no argument, so Qt drops the id.
    connect(RadioGroupGradientItems, &QButtonGroup::idClicked, this, &F::RadioGroupGradientClick);
    connect(CheckBoxGradientQuality, &QCheckBox::clicked, this, &F::CheckBoxGradientQualityClick);
    // These three check boxes share one handler; the other General check boxes have no click
    // handler.
    for (QCheckBox *layout : {CheckBoxStatusBar, CheckBoxCompressLayout, CheckBoxAutoMove})
        connect(layout, &QCheckBox::clicked, this, &F::CheckBoxStatusBarClick);
    // The card size buttons sit inside a hidden group box, so the user can never click them.
    for (QRadioButton *size : {RadioSmallCards, RadioLargeCards})
        connect(size, &QRadioButton::clicked, this, &F::CardSizeChange);
}

void TOptionsDialogForm::AssignHelpContexts() {
    // Each control is given a help topic number, stored as a dynamic property that ShowContextHelp
    // looks up. Controls that belong to the same background type share one topic, and the form's
    // own 130 acts as the fallback for everything else.
    const QList<std::pair<QWidget *, int>> contexts = {
        {this, 130},
        {OKBtn, 1100},
        {CancelBtn, 1100},
        {HelpBtn, 1100},
        {pageBackground, 1090},
        {CheckBoxSoundEnabled, 1000},
        {CheckBoxAutoFoundAces, 1010},
        {CheckBoxAutoMove, 1015},
        {CheckBoxConfirmationsEnabled, 1020},
        {CheckBoxStatusBar, 1030},
        {CheckBoxCompressLayout, 1040},
        {RadioButtonSolid, 1050},
        {btnColorEdit, 1050},
        {RadioButtonGradient, 1060},
        {RadioGroupGradient, 1060},
        {CheckBoxGradientQuality, 1060},
        {PanelStart, 1060},
        {PanelEnd, 1060},
        {RadioButtonWallpaper, 1070},
        {ListBoxWallpaper, 1070},
        {RadioButtonBitmap, 1080},
        {btnBitmapBrowse, 1080},
    };
    for (const auto &[control, topic] : contexts)
        control->setProperty("helpContext", topic);
}

// The topic of the focused control, or of the nearest enclosing control that
// has one (a page's controls fall back to the page control, then the form).
void TOptionsDialogForm::ShowContextHelp() {
    // The search walks from the focused control up through its parents. For example, the
    // Horizontal direction button has no topic of its own, so its parent RadioGroupGradient
    // supplies 1060.
    for (QWidget *widget = focusWidget(); widget; widget = widget->parentWidget()) {
        const QVariant topic = widget->property("helpContext");
        if (topic.isValid()) {
            desktop().showHelp(this, topic.toInt());
            return;
        }
    }
    // This is reached only when no control has the focus, or when no control on the chain carries
    // a topic.
    desktop().showHelp(this, 130);
}
