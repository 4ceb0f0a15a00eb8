#include "mainwindow/mainform.h"

#include "dialogs/windowplace.h"
#include "mainwindow/clientarea.h"
#include "mainwindow/placement.h"
#include "mainwindow/statuspanels.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "resources/articon.h"
#include "resources/resourcestore.h"
#include "settings/gamedata.h"
#include "settings/settingkeys.h"
#include "sound/sound.h"
#include "tablepicture/colorword.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QTimer>

namespace {
const QString Title = QStringLiteral("Corvale");
} // namespace

TMainForm::TMainForm(QWidget *parent, const QString &settingsFolder) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    // A single fixed border with minimize and close buttons, no maximize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    CreateClientArea();
    CreatePileViews();
    CreateMenus();
    CreateToolbar();
    CreateCheatMenu();
    CreateHint();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate(settingsFolder);
}

TMainForm::~TMainForm() {
    // The cards still on the table belong to nobody else once the window goes.
    for (TCardPileView *view : TablePileViews())
        view->CardPile->Empty(true);
    delete PeekPileView;
    delete TableBitmap;
}

void TMainForm::FormCreate(const QString &settingsFolder) {
    // The title is the application name only: a display name would be added
    // to every caption by the X11 window system integration.
    QApplication::setApplicationName(Title);
    QApplication::setWindowIcon(ArtIcon("CORVALE_ICON"));
    setWindowTitle(Title);
    mnuHelpVisit->setText(QStringLiteral("Visit Deckhouse on the Web"));
    // The smallest size the window may be tracked to depends on the density.
    const int dpi = desktop().screen().pixelsPerInch;
    minimumTrack = dpi == 96 ? QSize(540, 407) : QSize(628, 444);
    setMinimumSize(minimumTrack);
    // Apart, so a refused first-run write does not leave the sound off too.
    RunGuarded(this, [&] {
        if (settingsFolder.isEmpty())
            OpenSettings();
        else
            OpenSettingsIn(settingsFolder);
    });
    RunGuarded(this, [] { InitSound(); });
    for (int j = 0; j < FOUNDATION_COUNT; ++j)
        Foundation(j)->Tag = j;
    TCard::SetBackIndex(1);
}

QList<TCardPileView *> TMainForm::TablePileViews() const {
    QList<TCardPileView *> views{deck};
    for (TCardPileView *view : PileViews)
        views.append(view);
    return views;
}

void TMainForm::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (shown)
        return;
    shown = true;
    FormShow();
}

void TMainForm::FirstPaintDone() {
    if (activated)
        return;
    activated = true;
    // The window becomes active once it is on the screen; later activations
    // (a dialog closing, another program giving focus back) deal nothing.
    // Sounds load after that first frame too, which must not wait for them.
    QTimer::singleShot(0, this, [this] {
        FinishTableBitmap();
        FormActivate();
        desktop().preloadSounds();
    });
}

void TMainForm::FormShow() {
    RunGuarded(this, [this] {
        int height = Setting::Height.readDefault, width = Setting::Width.readDefault, top = 0,
            left = 0, state = 0;
        LoadWindowPlacement(QStringLiteral("Main"), height, width, top, left, state);
        readLeft = left;
        readTop = top;
        if (state == 0)
            setWindowState(Qt::WindowNoState);
        else if (state == 1)
            setWindowState(Qt::WindowMinimized);
        ApplyLayoutOptions();
        // The frame goes to the place read once the window has the size it
        // is shown at; a later change of size would place the client area.
        // A place on a screen that has gone, or one no screen could show,
        // would leave the window out of reach: it is judged by the size the
        // window really has, not by the size the file names.
        layout()->activate();
        const QSize frame = frameGeometry().size().expandedTo(size());
        PlaceFrame(this, PlaceOnAScreen(QPoint(left, top), frame, desktop().screen()));
    });
    RunGuarded(this, [this] {
        const bool solid = ReadSetting(Setting::BackgroundType) == 0;
        SetWindowColor(ColorFromWord(solid ? ReadSetting(Setting::BGColor) : clBtnFace));
        TableBitmap = new QImage();
        tableScreen = desktop().screen().size;
        tableRatio = devicePixelRatio();
        LoadBackground();
        ApplyBackgroundMode();
    });
    RunGuarded(this, [] { LoadStatistics(); });
    PeekPileView = new TCardPileView(nullptr);
}

void TMainForm::FormActivate() {
    mnuGameNewHandClick();
}

bool TMainForm::FormCloseQuery() {
    bool answer = true;
    RunGuarded(this, [&] {
        if (movesMade > 0 && ReadSetting(Setting::ConfirmationsEnabled) && !handWon)
            answer = desktop().confirm(
                this,
                QStringLiteral("Are you sure you want to abandon this hand and exit this game?"));
    });
    return answer;
}

void TMainForm::FormClose() {
    for (TCardPileView *view : TablePileViews())
        view->BackgroundBitmap = nullptr;
    delete TableBitmap;
    TableBitmap = nullptr;
    delete PeekPileView;
    PeekPileView = nullptr;
    // The statistics and the window's place go to the file in one
    // replacement; each step on its own, so a failing one never costs the
    // other.
    RunGuarded(this, [this] {
        WriteSettingsTogether([this] {
            if (movesMade > 0)
                RunGuarded(this, [this] {
                    RecordHandResult(score);
                    SaveStatistics();
                });
            RunGuarded(this, [this] {
                const QRect frame = frameGeometry();
                const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
                // A window system that keeps window places to itself reports
                // none, so the place read at start is kept.
                const QPoint corner =
                    WindowPlacesKnown() ? frame.topLeft() : QPoint(readLeft, readTop);
                SaveWindowPlacement(QStringLiteral("Main"), corner.x(), state, frame.height(),
                                    frame.width(), corner.y());
            });
        });
    });
    RunGuarded(this, [] { CloseSettings(); });
    TCard::FreeCardBitmaps();
}

void TMainForm::closeEvent(QCloseEvent *event) {
    if (closing || !FormCloseQuery()) {
        event->setAccepted(closing);
        return;
    }
    closing = true;
    FormClose();
    event->accept();
}
