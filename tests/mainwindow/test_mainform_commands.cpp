/*
 * Checks the main window's commands and what they leave behind: menu and toolbar captions,
 * shortcuts and icons, menu order, status panels, the cheat menu, help and web calls, and what
 * closing a hand writes to the settings file. Each test builds a fresh MainFormFixture. It uses
 * Create when only the widgets are needed, and Show when painting, panels or closing are involved.
 * The fixture's fake records errors, confirmations, help topics and opened URLs so the tests can
 * read them back. Settings are checked either by reopening the fixture's folder with
 * OpenSettingsIn and reading keys, or by comparing the file's bytes.
 */
#include "../support/keybykey.h"
#include "mainformfixture.h"
#include "mainwindow/statuspanels.h"
#include "platform/version.h"
#include "settings/gamedata.h"
#include "sound/sound.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {
// The exact wording the close tests expect the fake confirmation to receive; a row that expects a
// question compares against a one-element list of this text.
const QString ExitQuestion =
    QStringLiteral("Are you sure you want to abandon this hand and exit this game?");
}

class MainFormCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // One row per menu action, looked up by object name; Statistics and Player Name must exist yet
    // stay hidden, and an empty QKeySequence means the action has no shortcut.
    void menuItemsCarryTheirCaptionsAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("visible");
        QTest::newRow("new") << "mnuGameNewHand"
                             << "New Hand" << QKeySequence(Qt::Key_F2) << true;
        QTest::newRow("redeal") << "mnuGameRedealHand"
                                << "Redeal Hand" << QKeySequence(Qt::Key_F3) << true;
        QTest::newRow("select") << "mnuGameSelectHand"
                                << "Select Hand..." << QKeySequence(Qt::Key_F4) << true;
        QTest::newRow("shuffle") << "mnuGameShuffle"
                                 << "Shuffle" << QKeySequence("Ctrl+S") << true;
        QTest::newRow("options") << "mnuGameOptions"
                                 << "&Options..." << QKeySequence("Ctrl+O") << true;
        QTest::newRow("statistics") << "mnuGameStatistics"
                                    << "Statistics..." << QKeySequence() << false;
        QTest::newRow("player") << "mnuGamePlayerName"
                                << "Player Name ..." << QKeySequence() << false;
        QTest::newRow("exit") << "mnuGameExit"
                              << "&Exit" << QKeySequence("Ctrl+X") << true;
        QTest::newRow("contents") << "mnuHelpContents"
                                  << "&Contents" << QKeySequence(Qt::Key_F1) << true;
        QTest::newRow("how to play") << "mnuHelpHowToPlay"
                                     << "How To Play" << QKeySequence() << true;
        QTest::newRow("visit") << "mnuHelpVisit"
                               << "Visit Deckhouse on the Web" << QKeySequence() << true;
        QTest::newRow("about") << "mnuHelpAbout"
                               << "&About..." << QKeySequence("Ctrl+A") << true;
    }

    void menuItemsCarryTheirCaptionsAndShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, visible);
        MainFormFixture f;
        TMainForm &form = f.Create();
        // findChild searches the whole window tree, so the action is found whichever menu holds
        // it; a null result fails at the QVERIFY before any dereference.
        auto *action = form.findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
        QCOMPARE(action->isVisible(), visible);
        // Every listed action, hidden ones included, must carry an icon.
        QVERIFY(!action->icon().isNull());
    }

    void theMenusAreInOrder() {
        MainFormFixture f;
        TMainForm &form = f.Create();
        QStringList titles;
        for (QAction *menu : form.menuBar()->actions())
            titles << menu->text();
        // Menu titles keep their ampersand mnemonics, because QAction::text returns the caption as
        // set.
        QCOMPARE(titles, QStringList({"&Game", "&Help"}));
        QStringList game;
        for (QAction *item : form.mnuGame->actions())
            game << (item->isSeparator() ? (item->isVisible() ? "-" : "(-)") : item->objectName());
        QCOMPARE(game, QStringList({"mnuGameNewHand", "mnuGameRedealHand", "mnuGameSelectHand", "-",
                                    "mnuGameShuffle", "(-)", "mnuGameOptions", "mnuGameStatistics",
                                    "mnuGamePlayerName", "-", "mnuGameExit"}));
    }

    void toolbarButtonsShowTheirHints() {
        MainFormFixture f;
        TMainForm &form = f.Create();
        // The three lists are parallel: index i of buttons, captions and hints describes the same
        // button, and the loop bound of 3 matches their length.
        const QList<QToolButton *> buttons{form.btnNewHand, form.btnOptions, form.btnShuffle};
        const QStringList captions{"New Hand", "Options", "Shuffle"};
        const QStringList hints{"Deal a New Hand", "Set Game Options", "Consolidate the Tableau"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(buttons[i]->text(), captions[i]);
            QCOMPARE(buttons[i]->toolTip(), hints[i]);
            QVERIFY(!buttons[i]->icon().isNull());
        }
        // The disabled and normal pixmaps of the shuffle icon must differ, so a disabled Shuffle
        // button looks different from an enabled one.
        const QIcon shuffle = form.btnShuffle->icon();
        QVERIFY(shuffle.pixmap(16, QIcon::Disabled).toImage() !=
                shuffle.pixmap(16, QIcon::Normal).toImage());
    }

    // At rest each toolbar button stands out from the bar as a raised push
    // button: its outline differs from the bar around it.
    void toolbarButtonsAreRaisedAtRest() {
        MainFormFixture f;
        // Show rather than Create, so the toolbar is laid out and the button geometries used below
        // are real.
        TMainForm &form = f.Show();
        const QImage bar = form.Toolbar->grab().toImage();
        for (QToolButton *button : {form.btnNewHand, form.btnOptions, form.btnShuffle}) {
            // The check is about the resting look, so the mouse must not be over the button.
            QVERIFY(!button->underMouse());
            const QRect place = button->geometry();
            // The reference colour is sampled two pixels above the button's top edge at its centre
            // column, clamped to row 0 so a button touching the bar's top still samples inside the
            // image.
            const QRgb around = bar.pixel(place.center().x(), std::max(0, place.top() - 2));
            int outline = 0;
            // Counts the pixels along the bottom edge, then the left edge, that differ from the
            // reference; button geometry is in the toolbar's coordinates, the same ones as the
            // grabbed image.
            for (int x = place.left(); x <= place.right(); ++x)
                outline += bar.pixel(x, place.bottom()) != around;
            for (int y = place.top(); y <= place.bottom(); ++y)
                outline += bar.pixel(place.left(), y) != around;
            // More than half of the bottom and left edge pixels must differ: for a 40 by 30
            // button, more than 35 of its 70 edge pixels.
            QVERIFY2(outline > (place.width() + place.height()) / 2,
                     qPrintable(button->objectName() + " draws no bevel"));
        }
    }

    void theStatusBarShowsTheHand() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        QCOMPARE(form.StatusBar->PanelCount(), 4);
        // Expected panel widths in order; panel 3 carries hint text in other tests and is empty on
        // a fresh hand.
        const int widths[4] = {100, 150, 150, 1500};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(form.StatusBar->PanelWidth(i), widths[i]);
        // A freshly shown hand must read score 4, two shuffles and one draw.
        QCOMPARE(form.StatusBar->PanelText(0), QStringLiteral("Score: 4"));
        QCOMPARE(form.StatusBar->PanelText(1), QStringLiteral("Shuffles Left: 2"));
        QCOMPARE(form.StatusBar->PanelText(2), QStringLiteral("Draws Left: 1"));
        QCOMPARE(form.StatusBar->PanelText(3), QString());
        // The title embeds the form's current hand number, so the expectation is built from
        // handNumber rather than a fixed value.
        QCOMPARE(form.windowTitle(),
                 QStringLiteral("Corvale [Hand Number %1]").arg(form.handNumber));
    }

    void theCheatMenuGivesBackAShuffle() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // Setting the field alone does not refresh anything; ShowShufflesLeft makes the deck,
        // button and menu item follow the zero count.
        form.shufflesLeft = 0;
        form.ShowShufflesLeft();
        QCOMPARE(form.deck->State, FS_EMPTY);
        QVERIFY(!form.btnShuffle->isEnabled());
        QVERIFY(!form.mnuGameShuffle->isEnabled());
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier); // disabled: nothing happens
        QCOMPARE(form.shufflesLeft, 0);
        // The popup's first action is its heading, checked by text to be sure the actions below
        // belong to the cheat menu.
        QCOMPARE(form.PopupMenu1->actions().first()->text(),
                 QStringLiteral("-------- Cheat Menu --------"));
        // Going from 0 to 1 must do more than update panel 1: it re-enables Shuffle and turns the
        // deck from the empty state to the recycle state.
        form.mnuShuffleInc->trigger();
        QCOMPARE(form.StatusBar->PanelText(1), QStringLiteral("Shuffles Left: 1"));
        QCOMPARE(form.deck->State, FS_RECYCLE);
        QVERIFY(form.btnShuffle->isEnabled());
        QVERIFY(form.mnuGameShuffle->isEnabled());
        // Two increments on the starting single draw give 3.
        form.mnuDrawsInc->trigger();
        form.mnuDrawsInc->trigger();
        QCOMPARE(form.StatusBar->PanelText(2), QStringLiteral("Draws Left: 3"));
    }

    void helpAndTheWebGoThroughTheDesktop() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        QTest::keyClick(&form, Qt::Key_F1);
        form.mnuHelpHowToPlay->trigger();
        form.mnuHelpVisit->trigger();
        // Topics are recorded in call order, F1 first and How To Play second, while Visit opens
        // the home page URL instead of a help topic.
        QCOMPARE(f.fake.helpTopics, QList<int>({0, 120}));
        QCOMPARE(f.fake.openedUrls, QStringList(QString::fromLatin1(kHomePageUrl)));
    }

    // A settings file nobody may write: the first run is refused and shown
    // once, and the sound still follows its default.
    void aRefusedFirstRunLeavesTheSoundOn() {
        MainFormFixture f;
        // Init=0 makes Create attempt its first-run write, which is the write refused here.
        f.WriteIni("[Main]\nInit=0\n");
        // Read-only for owner and group so the write fails; if setPermissions itself fails, the
        // QVERIFY stops the test instead of letting it pass for the wrong reason.
        QVERIFY(QFile::setPermissions(f.IniPath(), QFile::ReadOwner | QFile::ReadGroup));
        // SoundOn is global state; clearing it first shows that Create itself turns the sound back
        // on.
        SoundOn = false;
        f.Create();
        QCOMPARE(f.fake.errors, QStringList{"Unable to write to " + f.IniPath()});
        QVERIFY(SoundOn);
        // The file must stay byte for byte as written before Create.
        QCOMPARE(f.Ini(), QByteArray("[Main]\nInit=0\n"));
        // Reached only when every check above passes, since a failed QCOMPARE returns from the
        // test.
        QFile::setPermissions(f.IniPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // The question is expected only when at least one move was made and confirmations are on, and
    // the window closes unless the answer is No.
    void closingWithAHandInProgressAsksFirst_data() {
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("confirmations");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::newRow("no move: no question") << 0 << true << false << false << true;
        QTest::newRow("a move, No keeps playing") << 1 << true << false << true << false;
        QTest::newRow("a move, Yes closes") << 1 << true << true << true << true;
        QTest::newRow("confirmations off") << 3 << false << false << false << true;
    }

    void closingWithAHandInProgressAsksFirst() {
        QFETCH(int, moves);
        QFETCH(bool, confirmations);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        MainFormFixture f;
        // The file starts at 5 games, 1 win and score 100, so a recorded hand shows up as a change
        // from these.
        f.WriteIni(QByteArray("[Main]\nInit=1\n[Options]\nConfirmationsEnabled=") +
                   (confirmations ? "1" : "0") + "\n[Stats]\nGames=5\nWins=1\nScore=100\n");
        TMainForm &form = f.Show();
        f.MakeMoves(moves, 17);
        f.fake.confirmAnswer = answer;
        // Close must report whether the window actually closed.
        QCOMPARE(f.Close(), closed);
        QCOMPARE(f.fake.confirmations, asked ? QStringList(ExitQuestion) : QStringList());
        QCOMPARE(form.isVisible(), !closed);
        OpenSettingsIn(f.folder.path());
        // Stats change only when the window closed with moves made: for "a move, Yes closes" games
        // go from 5 to 6 and score from 100 to 117, while wins stay 1 because the hand was not
        // won.
        const bool recorded = closed && moves > 0;
        QCOMPARE(ReadSettingInt("Stats", "Games", 0), recorded ? 6 : 5);
        QCOMPARE(ReadSettingInt("Stats", "Wins", 0), 1);
        QCOMPARE(ReadSettingInt("Stats", "Score", 0), recorded ? 117 : 100);
    }

    // Closing stores the hand's statistics and the window's place in one
    // replacement of the file, with the bytes they had written key by key.
    void closingGivesTheBytesOfItsWritesOneByOne_data() {
        // One row is a file where the game has to add every key; the other has CRLF line ends,
        // differently cased section and key names, and already holds some of the place keys.
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("moves");
        QTest::newRow("a fresh file, a hand in progress")
            << QByteArray("[Main]\nInit=1\n[Options]\nConfirmationsEnabled=0\n") << 2;
        QTest::newRow("CRLF, other case, no move")
            << QByteArray("[MAIN]\r\nINIT=1\r\nheight=600\r\nLeft=3\r\n[stats]\r\nGames=9\r\n")
            << 0;
    }
    void closingGivesTheBytesOfItsWritesOneByOne() {
        QFETCH(QByteArray, start);
        QFETCH(int, moves);
        MainFormFixture f;
        f.WriteIni(start);
        f.Show();
        f.MakeMoves(moves, 17);
        f.fake.confirmAnswer = true;
        // confirmAnswer true answers any question Yes, so Close must succeed in both rows.
        QVERIFY(f.Close());
        const QByteArray closed = f.Ini();
        // The values as they were stored, in the order they are written.
        OpenSettingsIn(f.folder.path());
        QList<TKeyWrite> writes;
        const QStringList stats = {"Games", "Wins", "Score"};
        const QStringList place = {"State", "Height", "Width", "Top", "Left"};
        // Stats are written only when moves were made, and the five place keys always follow them,
        // so State sits at index 3 or at index 0.
        if (moves > 0)
            for (const QString &key : stats)
                writes.append({"Stats", key, ReadSettingString("Stats", key, QString())});
        for (const QString &key : place)
            writes.append({"Main", key, ReadSettingString("Main", key, QString())});
        CloseSettings();
        // State must be stored as 0 in both rows.
        QCOMPARE(writes.at(moves > 0 ? 3 : 0).value, QStringLiteral("0"));
        // The closed file must equal what WrittenKeyByKey gives for the same writes on the
        // starting bytes, in order, including the second row's case and line ends.
        QCOMPARE(closed, WrittenKeyByKey(start, writes));
        // Neither row may report an error.
        QCOMPARE(f.fake.errors, QStringList());
    }

    void aFileNobodyMayWriteIsReportedOnceAtClose() {
        MainFormFixture f;
        const QByteArray start = "[Main]\nInit=1\n[Options]\nConfirmationsEnabled=0\n";
        f.WriteIni(start);
        f.Show();
        f.MakeMoves(2, 17);
        // Write access is taken away after Show, so only the write at close is refused.
        QVERIFY(QFile::setPermissions(f.IniPath(), QFile::ReadOwner | QFile::ReadGroup));
        QVERIFY(f.Close());
        // Exactly one error naming the file for the whole close, even though both stats and place
        // keys are due.
        QCOMPARE(f.fake.errors, QStringList{"Unable to write to " + f.IniPath()});
        // Nothing is half-written: the file keeps its starting bytes.
        QCOMPARE(f.Ini(), start);
        QFile::setPermissions(f.IniPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void aWonHandClosesWithoutAQuestionAndCountsAsAWin() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        f.MakeMoves(40, 52);
        // A won hand skips the exit question even with 40 moves made, and the close counts it as a
        // win.
        form.handWon = true;
        QVERIFY(f.Close());
        QVERIFY(f.fake.confirmations.isEmpty());
        OpenSettingsIn(f.folder.path());
        QCOMPARE(ReadSettingInt("Stats", "Wins", 0), 1);
        // The stored score must equal the 52 passed to MakeMoves.
        QCOMPARE(ReadSettingInt("Stats", "Score", 0), 52);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with each _data slot
// feeding rows to the test of the same name.
QTEST_MAIN(MainFormCommandsTest)
#include "test_mainform_commands.moc"
