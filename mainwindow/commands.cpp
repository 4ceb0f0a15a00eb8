/*
 * Handlers for the main window's menu commands. Most run their work through RunGuarded and lead to
 * StartHand, a dialog, help or a change of the shuffle and draw counters shown to the player.
 */
#include "mainwindow/mainform.h"

#include "dialogs/aboutform.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/selecthandform.h"
#include "mainwindow/clientarea.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "platform/version.h"
#include "settings/settingkeys.h"
#include "tablepicture/colorword.h"

// StartHand receives -2 for a new hand and -1 for a redeal.
void TMainForm::mnuGameNewHandClick() {
    RunGuarded(this, [this] { StartHand(-2); });
}

void TMainForm::mnuGameRedealHandClick() {
    RunGuarded(this, [this] { StartHand(-1); });
}

void TMainForm::mnuGameSelectHandClick() {
    RunGuarded(this, [this] {
        TSelectHandForm &dialog = TSelectHandForm::Instance(this);
        // FormActivate shows this value when the dialog appears.
        dialog.Tag = handNumber;
        dialog.exec();
        // Without this test, a cancelled dialog's -1 would reach StartHand as a redeal.
        if (dialog.Tag != -1)
            StartHand(dialog.Tag);
    });
}

void TMainForm::mnuGameOptionsClick() {
    RunGuarded(this, [this] {
        PlayerActs();
        TOptionsDialogForm::Instance(this).exec();
        // The background and the window colour are reloaded after every close of the dialog,
        // whether or not OptionsChanged is set.
        LoadBackground();
        SetWindowColor(ColorFromWord(ReadSetting(Setting::BGColor)));
        if (OptionsChanged) {
            ApplyBackgroundMode();
            ApplyLayoutOptions();
            Client->update();
        }
        // The views paint opaquely, the table behind their cards included,
        // so the window's own repaint leaves them as they were.
        for (TCardPileView *view : TablePileViews())
            view->update();
    });
}

void TMainForm::mnuGameExitClick() {
    close();
}

void TMainForm::mnuHelpContentsClick() {
    desktop().showHelp(this, 0);
}

void TMainForm::mnuHelpHowToPlayClick() {
    desktop().showHelp(this, 120);
}

void TMainForm::mnuHelpVisitClick() {
    desktop().openUrl(QString::fromLatin1(kHomePageUrl));
}

void TMainForm::mnuHelpAboutClick() {
    RunGuarded(this, [this] {
        TAboutForm about(this);
        about.exec();
    });
}

// The counter is raised with no upper limit here.
void TMainForm::mnuShuffleIncClick() {
    PlayerActs();
    ++shufflesLeft;
    ShowShufflesLeft();
}

void TMainForm::mnuDrawsIncClick() {
    PlayerActs();
    ++drawsLeft;
    ShowDrawsLeft();
}
