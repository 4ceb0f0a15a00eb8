/*
 * Builds the window's widgets and wires them to the form's slots: the client area with its bevel,
 * status bar and two hidden labels, the pile views on a fixed grid, the menu bar, the toolbar and
 * the right-click cheat menu. Every widget but the menus is a child of Client, so CreateClientArea
 * must run before the pile views, toolbar and cheat menu are made, and the cheat menu also needs
 * Image1. The three Show functions refresh the status bar panels from the hand's counters.
 * ShowShufflesLeft also needs the deck view, the toolbar's shuffle button and the Shuffle menu
 * item to exist.
 */
#include "mainwindow/mainform.h"

#include "mainwindow/clientarea.h"
#include "mainwindow/statuspanels.h"
#include "mainwindow/toolbarbutton.h"
#include "resources/articon.h"
#include "resources/resourcestore.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Looks up art named MENUICON followed by the index, so index 7 asks for MENUICON7.
QIcon MenuIcon(int index) {
    return ArtIcon(QStringLiteral("MENUICON%1").arg(index));
}

} // namespace

void TMainForm::CreateClientArea() {
    Client = new TClientArea(this);
    // Runs on every paint of the client area, not only the first: FormPaint draws the exposed
    // region, and only then is FirstPaintDone told the window has reached the screen.
    Client->OnPaint = [this](QPainter &canvas, const QRegion &exposed) {
        FormPaint(canvas, exposed);
        FirstPaintDone();
    };
    Client->OnResize = [this] { FormResize(); };
    setCentralWidget(Client);
    // The table takes the keys (arrows and Enter) that play it; it draws no
    // focus of its own, so this shows nothing to a player of the mouse.
    Client->setFocusPolicy(Qt::StrongFocus);
    Client->setFocus();
    // The width matches the 692 used for the bevel, toolbar and status bar below, so each of them
    // spans the whole table.
    Client->setFixedWidth(CLIENT_WIDTH);

    Bevel1 = new QFrame(Client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    // A 2-pixel sunken line across the top; the toolbar starts at y 2, just under it.
    Bevel1->setGeometry(0, 0, 692, 2);

    // Panels 0 to 2 hold the score, shuffles left and draws left (see the Show functions below);
    // the last panel, 1500 wide, reaches past the 692-wide bar and so fills the rest of it.
    StatusBar = new TStatusPanels(Client, {100, 150, 150, 1500});
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->resize(692, 19);

    Image1 = new QLabel(Client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 65, 10, 10);
    // A right-click on it emits customContextMenuRequested, which CreateCheatMenu connects to the
    // cheat popup.
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);

    imgWallpaper = new QLabel(Client);
    imgWallpaper->setObjectName(QStringLiteral("imgWallpaper"));
    // Placed at x 704, beyond the fixed 692-pixel width, and hidden as well.
    imgWallpaper->setGeometry(704, 428, 90, 90);
    // Its tile is read the first time a picture file fails (background.cpp).
    imgWallpaper->hide();
}

TCardPileView *TMainForm::CreatePileView(const QString &name, QRect place) {
    auto *view = new TCardPileView(Client);
    view->setObjectName(name);
    view->setGeometry(place);
    // The mouse takes over from the keyboard before the press is handled.
    connect(view, &TCardPileView::MouseDown, this, [this, view] { MouseOnPile(view); });
    return view;
}

void TMainForm::CreatePileViews() {
    // Five columns 117 pixels apart and four rows 112 apart; fan i goes to column i % 5 and row i
    // / 5, so fan 7 sits at (246, 184). The four rows hold at most 20 fans.
    const int lefts[5] = {12, 129, 246, 363, 480};
    const int tops[4] = {72, 184, 296, 408};
    for (int i = 0; i < FAN_COUNT; ++i) {
        TCardPileView *fan = CreatePileView(QStringLiteral("CardPileView%1").arg(i + 1),
                                            QRect(lefts[i % 5], tops[i / 5], 109, 100));
        fan->XOffset = 16.0f;
        fan->NumVisibleCards = 3;
        fan->XOffsetHidden = 3.0f;
        fan->State = FS_EMPTY;
        fan->setAccessibleName(QStringLiteral("Fan %1").arg(i + 1));
        connect(fan, &TCardPileView::Click, this, &TMainForm::TableauClick);
        connect(fan, &TCardPileView::MouseDown, this, &TMainForm::TableauMouseDown);
        PileViews[i] = fan;
    }
    for (int i = 0; i < FOUNDATION_COUNT; ++i) {
        // Foundations continue the view numbering after the fans and take one row each at x 605,
        // right of the grid, so there are rows for at most four.
        TCardPileView *foundation =
            CreatePileView(QStringLiteral("CardPileView%1").arg(FIRST_FOUNDATION_VIEW + 1 + i),
                           QRect(605, tops[i], 77, 105));
        foundation->NumVisibleCards = 1;
        foundation->XOffsetHidden = 2.0f;
        foundation->YOffsetHidden = 2.0f;
        foundation->State = FS_LATTICE;
        foundation->setAccessibleName(QStringLiteral("Foundation %1").arg(i + 1));
        connect(foundation, &TCardPileView::Click, this, &TMainForm::FoundationClick);
        PileViews[FIRST_FOUNDATION_VIEW + i] = foundation;
    }
    // With 18 fans the bottom row holds only three, which leaves room for the deck on that row at
    // x 512.
    deck = CreatePileView(QStringLiteral("DeckPileView"), QRect(512, 408, 77, 105));
    deck->NumVisibleCards = 1;
    deck->XOffsetHidden = 2.0f;
    deck->YOffsetHidden = 2.0f;
    // Starts as a recycle pile; ShowShufflesLeft switches it to FS_EMPTY once no shuffles are
    // left.
    deck->State = FS_RECYCLE;
    deck->setAccessibleName(QStringLiteral("Deck"));
    connect(deck, &TCardPileView::Click, this, &TMainForm::DeckClick);
}

void TMainForm::CreateMenus() {
    // Makes one menu action; an icon below zero leaves it without one, and the default empty key
    // sequence leaves it without a shortcut.
    auto item = [this](QMenu *menu, const char *name, const QString &caption, int icon,
                       const QKeySequence &shortcut = {}) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (icon >= 0)
            action->setIcon(MenuIcon(icon));
        action->setShortcut(shortcut);
        return action;
    };
    mnuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuGameNewHand = item(mnuGame, "mnuGameNewHand", "New Hand", 7, Qt::Key_F2);
    mnuGameRedealHand = item(mnuGame, "mnuGameRedealHand", "Redeal Hand", 8, Qt::Key_F3);
    mnuGameSelectHand = item(mnuGame, "mnuGameSelectHand", "Select Hand...", 9, Qt::Key_F4);
    mnuGame->addSeparator();
    mnuGameShuffle = item(mnuGame, "mnuGameShuffle", "Shuffle", 10, Qt::CTRL | Qt::Key_S);
    // An invisible separator, so no line shows between Shuffle and Options.
    mnuGame->addSeparator()->setVisible(false);
    mnuGameOptions = item(mnuGame, "mnuGameOptions", "&Options...", 0, Qt::CTRL | Qt::Key_O);
    mnuGameStatistics = item(mnuGame, "mnuGameStatistics", "Statistics...", 1);
    // Statistics and Player Name are built, named and given icons, but they stay hidden and get no
    // slot here.
    mnuGameStatistics->setVisible(false);
    mnuGamePlayerName = item(mnuGame, "mnuGamePlayerName", "Player Name ...", 6);
    mnuGamePlayerName->setVisible(false);
    mnuGame->addSeparator();
    mnuGameExit = item(mnuGame, "mnuGameExit", "&Exit", 2, Qt::CTRL | Qt::Key_X);

    // The Help title and Contents share F1; the title cannot hold a shortcut
    // here, so F1 reaches Contents.
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = item(mnuHelp, "mnuHelpContents", "&Contents", 3, Qt::Key_F1);
    mnuHelpHowToPlay = item(mnuHelp, "mnuHelpHowToPlay", "How To Play", 11);
    mnuHelpVisit = item(mnuHelp, "mnuHelpVisit", "Visit on the Web", 4);
    mnuHelp->addSeparator();
    mnuHelpAbout = item(mnuHelp, "mnuHelpAbout", "&About...", 5, Qt::CTRL | Qt::Key_A);

    connect(mnuGameNewHand, &QAction::triggered, this, &TMainForm::mnuGameNewHandClick);
    connect(mnuGameRedealHand, &QAction::triggered, this, &TMainForm::mnuGameRedealHandClick);
    connect(mnuGameSelectHand, &QAction::triggered, this, &TMainForm::mnuGameSelectHandClick);
    // The Shuffle menu item, the toolbar's Shuffle button and a click on the deck all reach
    // DeckClick.
    connect(mnuGameShuffle, &QAction::triggered, this, &TMainForm::DeckClick);
    connect(mnuGameOptions, &QAction::triggered, this, &TMainForm::mnuGameOptionsClick);
    connect(mnuGameExit, &QAction::triggered, this, &TMainForm::mnuGameExitClick);
    connect(mnuHelpContents, &QAction::triggered, this, &TMainForm::mnuHelpContentsClick);
    connect(mnuHelpHowToPlay, &QAction::triggered, this, &TMainForm::mnuHelpHowToPlayClick);
    connect(mnuHelpVisit, &QAction::triggered, this, &TMainForm::mnuHelpVisitClick);
    connect(mnuHelpAbout, &QAction::triggered, this, &TMainForm::mnuHelpAboutClick);
}

void TMainForm::CreateToolbar() {
    // A plain child of Client placed by hand, not a toolbar docked in the main window, so it stays
    // fixed under the bevel.
    Toolbar = new QToolBar(Client);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setGeometry(0, 2, 692, 33);
    Toolbar->setMovable(false);
    Toolbar->setIconSize(QSize(16, 16));
    // Filled with the button colour, so the table painted on Client does not show through behind
    // the buttons.
    Toolbar->setAutoFillBackground(true);
    Toolbar->setBackgroundRole(QPalette::Button);
    auto button = [this](const char *name, const QString &caption, const QString &hint,
                         const QIcon &glyph) {
        auto *tool = new TToolbarButton(Toolbar);
        tool->setObjectName(QString::fromLatin1(name));
        tool->setText(caption);
        tool->setToolTip(hint);
        tool->setIcon(glyph);
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tool->setAutoRaise(false);
        // Keeps each button at least 82 by 27 pixels, whatever its caption.
        tool->setMinimumSize(82, 27);
        Toolbar->addWidget(tool);
        return tool;
    };
    btnNewHand = button("btnNewHand", "New Hand", "Deal a New Hand", ArtIcon("GLYPH_NEWHAND"));
    btnOptions = button("btnOptions", "Options", "Set Game Options", ArtIcon("GLYPH_OPTIONS"));
    btnShuffle = button("btnShuffle", "Shuffle", "Consolidate the Tableau",
                        ArtIcon("GLYPH_SHUFFLE", "GLYPH_SHUFFLE_DISABLED"));
    connect(btnNewHand, &QToolButton::clicked, this, &TMainForm::mnuGameNewHandClick);
    connect(btnOptions, &QToolButton::clicked, this, &TMainForm::mnuGameOptionsClick);
    connect(btnShuffle, &QToolButton::clicked, this, &TMainForm::DeckClick);
}

void TMainForm::CreateCheatMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // A title line only; it is connected to nothing.
    CheatMenu1 = PopupMenu1->addAction(QStringLiteral("-------- Cheat Menu --------"));
    CheatMenu1->setObjectName(QStringLiteral("CheatMenu1"));
    mnuShuffleInc = PopupMenu1->addAction(MenuIcon(10), QStringLiteral("Give Me Another Shuffle"));
    mnuShuffleInc->setObjectName(QStringLiteral("mnuShuffleInc"));
    mnuDrawsInc = PopupMenu1->addAction(MenuIcon(12), QStringLiteral("Give Me Another Draw"));
    mnuDrawsInc->setObjectName(QStringLiteral("mnuDrawsInc"));
    connect(mnuShuffleInc, &QAction::triggered, this, &TMainForm::mnuShuffleIncClick);
    connect(mnuDrawsInc, &QAction::triggered, this, &TMainForm::mnuDrawsIncClick);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(Image1->mapToGlobal(at)); });
}

void TMainForm::ShowScore() {
    StatusBar->SetPanelText(0, QStringLiteral("Score: %1").arg(score));
}

void TMainForm::ShowShufflesLeft() {
    StatusBar->SetPanelText(1, QStringLiteral("Shuffles Left: %1").arg(shufflesLeft));
    // Zero or fewer shuffles greys out the toolbar button and the menu item and shows the deck as
    // empty; DeckClick still refuses on its own, with an error sound, if it is reached anyway.
    const bool left = shufflesLeft > 0;
    deck->State = left ? FS_RECYCLE : FS_EMPTY;
    btnShuffle->setEnabled(left);
    mnuGameShuffle->setEnabled(left);
    // Repaints the deck now so its new state shows at once.
    deck->Repaint();
}

void TMainForm::ShowDrawsLeft() {
    StatusBar->SetPanelText(2, QStringLiteral("Draws Left: %1").arg(drawsLeft));
}
