/*
 * Sizes and arranges the main window. The client area's height is fixed from four preset window
 * heights, chosen by the status bar and compress settings. FormResize then spaces the rows of
 * piles evenly down the height left between the toolbar and the status bar. The window's place,
 * size and state are read from and written to a named settings section.
 */
#include "mainwindow/mainform.h"

#include "mainwindow/clientarea.h"
#include "mainwindow/placement.h"
#include "mainwindow/statuspanels.h"
#include "platform/desktop.h"
#include "settings/gamedata.h"
#include "settings/settingkeys.h"

#include <QToolBar>

#include <algorithm>

namespace {

// The window heights below were set for a frame whose caption, menu bar and
// borders took 47 pixels (the 584-pixel window around its 537-pixel client
// area). Here the window manager draws the frame and the menu bar sits above
// the client area, so the client area keeps the height that frame left it.
constexpr int FormChromeHeight = 47;

int OuterHeight(bool statusBar, bool compress) {
    // For example, a shown status bar without compression gives 576, so the client area is fixed
    // at 576 - 47 = 529 pixels.
    if (statusBar)
        return compress ? 536 : 576;
    return compress ? 516 : 556;
}

} // namespace

QSize TMainForm::LargestClientSize() {
    const int tallest = std::max({OuterHeight(true, true), OuterHeight(true, false),
                                  OuterHeight(false, true), OuterHeight(false, false)});
    // The tallest preset is 576, so the largest client area is CLIENT_WIDTH by 529.
    return QSize(CLIENT_WIDTH, tallest - FormChromeHeight);
}

void TMainForm::FormResize() {
    if (!StatusBar || !PileViews.back() || !deck)
        return; // still being built
    const int clientHeight = Client->height();
    const int H = clientHeight - Toolbar->height() -
                  (StatusBar->isVisibleTo(Client) ? StatusBar->height() : 0);
    // Four rows share the height with five equal gaps: one above, three between and one below.
    // With H of 400 and fans 80 high, G is (400 - 320) / 5 = 16, so rows start 16 below the
    // toolbar and 96 apart.
    const int G = (H - 4 * Fan(0)->height()) / 5;
    int top = Toolbar->height() + G;
    for (int row = 0; row < 4; ++row) {
        const int first = row * 5;
        // Rows hold five fans each, and the last row takes whatever fans remain up to FAN_COUNT -
        // 1. Each row also carries one foundation, and the deck sits on the last row.
        const int last = row == 3 ? FAN_COUNT - 1 : first + 4;
        for (int i = first; i <= last; ++i)
            Fan(i)->move(Fan(i)->x(), top);
        Foundation(row)->move(Foundation(row)->x(), top);
        if (row == 3)
            deck->move(deck->x(), top);
        top += Fan(first)->height() + G;
    }
    StatusBar->move(0, clientHeight - StatusBar->height());
}

void TMainForm::ApplyLayoutOptions() {
    const bool statusBar = ReadSetting(Setting::ShowStatusBar);
    StatusBar->setVisible(statusBar);
    const bool compress = ReadSetting(Setting::CompressLayout);
    Client->setFixedHeight(OuterHeight(statusBar, compress) - FormChromeHeight);
    FormResize();
}

void TMainForm::LoadWindowPlacement(const QString &section, int &height, int &width, int &top,
                                    int &left, int &state) {
    const QSize screen = desktop().screen().size;
    height = ReadSettingInt(section, QLatin1String(Setting::Height.key), height);
    width = ReadSettingInt(section, QLatin1String(Setting::Width.key), width);
    // Without a stored corner, the window is centred on the screen for the size just read.
    top = ReadSettingInt(section, QLatin1String(Setting::Top.key),
                         CentredEdge(screen.height(), height));
    left = ReadSettingInt(section, QLatin1String(Setting::Left.key),
                          CentredEdge(screen.width(), width));
    state = ReadSettingInt(section, QLatin1String(Setting::State.key), Setting::State.readDefault);
}

void TMainForm::SaveWindowPlacement(const QString &section, int left, int state, int height,
                                    int width, int top) {
    WriteSettingsTogether([&] {
        WriteSettingInt(section, QLatin1String(Setting::State.key), state);
        // The state is always written, but size and corner only for a normal window, so a
        // minimized or maximized one keeps the last normal place on file.
        if (state != 0)
            return;
        WriteSettingInt(section, QLatin1String(Setting::Height.key), height);
        WriteSettingInt(section, QLatin1String(Setting::Width.key), width);
        WriteSettingInt(section, QLatin1String(Setting::Top.key), top);
        WriteSettingInt(section, QLatin1String(Setting::Left.key), left);
    });
}
