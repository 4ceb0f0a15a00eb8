#pragma once

#include "pileview/cardpileview.h"
#include "rules/table.h"
#include "solver/solver.h"
#include "tablepicture/tilecache.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TClientArea;
class THintOutline;
class THintSearch;
class TStatusPanels;

// The game's main window: the table of pile views with its menus, toolbar
// and status bar. It also hosts the game engine, whose operations live in
// their own files by concern.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The settings file lives beside the program; tests name another folder.
    explicit TMainForm(QWidget *parent = nullptr, const QString &settingsFolder = QString());
    ~TMainForm() override;

    // The client area (everything below the menu bar) and its children.
    TClientArea *Client = nullptr;
    QFrame *Bevel1 = nullptr;
    QToolBar *Toolbar = nullptr;
    QToolButton *btnNewHand = nullptr;
    QToolButton *btnOptions = nullptr;
    QToolButton *btnShuffle = nullptr;
    TStatusPanels *StatusBar = nullptr;
    QLabel *Image1 = nullptr;       // the invisible cheat spot
    QLabel *imgWallpaper = nullptr; // never shown; holds the fallback tile
    QMenu *PopupMenu1 = nullptr;

    QMenu *mnuGame = nullptr;
    QAction *mnuGameNewHand = nullptr;
    QAction *mnuGameRedealHand = nullptr;
    QAction *mnuGameSelectHand = nullptr;
    QAction *mnuGameShuffle = nullptr;
    QAction *mnuGameOptions = nullptr;
    QAction *mnuGameStatistics = nullptr;
    QAction *mnuGamePlayerName = nullptr;
    QAction *mnuGameExit = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpContents = nullptr;
    QAction *mnuHelpHowToPlay = nullptr;
    QAction *mnuHelpVisit = nullptr;
    QAction *mnuHelpAbout = nullptr;
    QAction *CheatMenu1 = nullptr;
    QAction *mnuShuffleInc = nullptr;
    QAction *mnuDrawsInc = nullptr;

    // The table: PileViews holds the fans in reading order, then the
    // foundations from top to bottom (CardPileView1 ... CardPileView22).
    static constexpr int FAN_COUNT = rules::FAN_COUNT;
    static constexpr int FOUNDATION_COUNT = rules::FOUNDATION_COUNT;
    static constexpr int FIRST_FOUNDATION_VIEW = FAN_COUNT;
    std::array<TCardPileView *, FAN_COUNT + FOUNDATION_COUNT> PileViews{};
    TCardPileView *Fan(int i) const { return PileViews[i]; }
    TCardPileView *Foundation(int j) const { return PileViews[FIRST_FOUNDATION_VIEW + j]; }
    TCardPileView *deck = nullptr; // DeckPileView
    TCardPileView *PeekPileView = nullptr;
    QImage *TableBitmap = nullptr;
    int Tag = 0;

    // The hand being played.
    std::int32_t handNumber = 0;
    std::int32_t movesMade = 0;
    std::int32_t score = 0;
    std::int32_t shufflesLeft = 0;
    std::int32_t drawsLeft = 0;
    bool handWon = false;

    // Window life.
    void FormShow();
    // The client area has been painted once: the window is on the screen.
    void FirstPaintDone();
    bool Activated() const { return activated; }
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();

    // Status bar.
    void ShowScore();
    void ShowShufflesLeft();
    void ShowDrawsLeft();

    // Layout and placement. The client area's width never changes; its
    // height follows the layout options.
    static constexpr int CLIENT_WIDTH = 692;
    static QSize LargestClientSize();
    void FormResize();
    void ApplyLayoutOptions();
    void LoadWindowPlacement(const QString &section, int &height, int &width, int &top, int &left,
                             int &state);
    void SaveWindowPlacement(const QString &section, int left, int state, int height, int width,
                             int top);
    QSize MinimumTrackSize() const { return minimumTrack; }

    // Table background.
    void LoadBackground();
    void ApplyBackgroundMode();
    void FormPaint(QPainter &canvas, const QRegion &exposed);
    void SetWindowColor(const QColor &color);
    QColor WindowColor() const;
    // The table picture is made only for a table that shows it (any type but
    // solid). The window shows only its top-left part, no larger than the
    // largest client area, so it is no larger than that either; gradients
    // are still laid out over the whole screen as it was when the window was
    // shown. It has as many device pixels as the window's screen shows for
    // that size; a move to a screen of another pixel ratio builds it again,
    // so it stays sharp there.
    void NewTableBitmap();
    // The part of the screen the table picture holds, in logical pixels.
    QSize TableBitmapPart() const;
    // Makes the table picture that the first frame was painted without.
    void FinishTableBitmap();
    void FollowPixelRatio();

    // Hand state and deal.
    void StartHand(int dealType);
    void Deal(int dealType);
    void ResetHandState();

    // Moves and the end of a hand.
    // FindDestination answers a fan (0-17), FOUNDATION_DESTINATION + j for
    // foundation j, or NO_DESTINATION.
    static constexpr int FOUNDATION_DESTINATION = rules::FIRST_FOUNDATION_DESTINATION;
    static constexpr int NO_DESTINATION = rules::NO_DESTINATION;
    int FindDestination(const TCard *card) const;
    void MoveToTableau(int fromFan, int toFan);
    void MoveToFoundation(int fromFan, int foundation);
    void AutoMoveToFoundations();
    void CheckForWin();
    void RecordHandStatistics();

    // The hint: the H key asks the solver, on a thread of its own, about the
    // table as it stands; any player action cancels it and clears its text.
    THintSearch *HintSearch = nullptr;
    THintOutline *HintOutline = nullptr;
    solver::Query HintQuery() const;
    void HintKeyPress();
    void HintAnswered(const solver::Result &result);
    void PlayerActs();

public slots:
    void mnuGameNewHandClick();
    void mnuGameRedealHandClick();
    void mnuGameSelectHandClick();
    void DeckClick();
    void mnuGameOptionsClick();
    void mnuGameExitClick();
    void mnuHelpContentsClick();
    void mnuHelpHowToPlayClick();
    void mnuHelpVisitClick();
    void mnuHelpAboutClick();
    void mnuShuffleIncClick();
    void mnuDrawsIncClick();
    void TableauClick(TCardPileView *sender);
    void TableauMouseDown(TCardPileView *sender, Qt::MouseButton button,
                          Qt::KeyboardModifiers shift, int x, int y);
    void FoundationClick(TCardPileView *sender);

    // Keyboard play: the pile the arrow keys have reached, and whether its
    // frame shows (from the first arrow key until the mouse is used on a pile).
    TCardPileView *KeyPile() const { return keyPile; }
    bool KeyFocusShown() const { return keyFocusShown; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate(const QString &settingsFolder);
    void CreateClientArea();
    void CreatePileViews();
    void CreateMenus();
    void CreateToolbar();
    void CreateCheatMenu();
    void CreateHint();
    TCardPileView *CreatePileView(const QString &name, QRect place);
    QList<TCardPileView *> TablePileViews() const;
    bool TableKey(const QKeyEvent &event);
    void MouseOnPile(TCardPileView *view);
    void ShowKeyFocus(bool visible);

    QSize minimumTrack;
    std::uint64_t dealSeeds = 0;   // the generator's seedings when the hand was dealt
    bool hintLimited = false;      // the hint asked for leaves the shuffles out
    int readLeft = 0, readTop = 0; // the place restored at start
    TTileCache tableTiles;         // the table picture's last tile
    QSize tableScreen;             // the screen the table picture is laid out on
    qreal tableRatio = 1;          // the pixel ratio it is, or would be, made at
    QPixmap firstFrameTile;        // the tile the first frame paints the table with
    bool shown = false;
    bool activated = false;
    bool closing = false;
    TCardPileView *keyPile = nullptr;
    bool keyFocusShown = false;
};
