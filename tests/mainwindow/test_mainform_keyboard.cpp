/*
 * Tests keyboard play on the table. Arrow keys move a frame between piles by their layout. Enter
 * or Space plays the framed pile like a left click, and Shift+Enter or the Menu key opens the Draw
 * dialog on a framed fan. Keys go to the application's focus widget when it belongs to the window,
 * as the desktop would send them, and framed piles are found by asking each pile view for its
 * frame. keysPlayHandOneAsClicksDo plays the same steps of hand 1 once by keys and once by clicks
 * and compares the whole table state, so any difference between the two paths shows up.
 */
#include "dialogs/peekform.h"
#include "mainformfixture.h"
#include "mainwindow/clientarea.h"
#include "mainwindow/statuspanels.h"
#include "tablesetup.h"
#include "tests/support/modalanswer.h"

#include <QPushButton>
#include <QtTest>

namespace {

QByteArray HandOneOptions() {
    // Options written before Show so that both runs of hand 1 play under the same settings.
    return "[Main]\nInit=1\n[Options]\nAutoFoundAces=1\nAutoMove=0\n";
}

TCardPileView *Pile(TMainForm &form, const QString &name) {
    // Pile views are looked up by object name: CardPileView with a number, or DeckPileView.
    return form.findChild<TCardPileView *>(name);
}

// Puts the keyboard's place on a pile the way the mouse does, without a click
// that would play: a middle press reaches no handler of the game.
void PressMiddle(TCardPileView *view) {
    QTest::mousePress(view, Qt::MiddleButton, {}, QPoint(5, 5));
    QTest::mouseRelease(view, Qt::MiddleButton, {}, QPoint(5, 5));
}

void Keys(TMainForm &form, const QString &names) {
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Each space-separated name is parsed as one key with its modifiers, such as
        // "Shift+Return"; only the first key of the sequence is used.
        const QKeyCombination key = QKeySequence::fromString(name)[0];
        // Keys go where the desktop sends them: the window's focus.
        QWidget *focus = QApplication::focusWidget();
        // Falls back to the form itself when the focus is outside this window or nowhere.
        QTest::keyClick(focus && focus->window() == &form ? focus : &form, key.key(),
                        key.keyboardModifiers());
    }
}

QStringList FramedPiles(TMainForm &form) {
    QStringList framed;
    // A pile counts as framed when its FocusFrame is not null, so two framed piles would show up
    // as a two-item list.
    for (TCardPileView *view : form.findChildren<TCardPileView *>())
        if (!view->FocusFrame().isNull())
            framed << view->objectName();
    return framed;
}

// Everything a move can change, in words.
QStringList TableState(TMainForm &form, const FakeDesktop &fake) {
    // Built in a fixed order, so keysPlayHandOneAsClicksDo can read score, moves and shuffles left
    // at indexes 5, 6 and 7.
    QStringList state{Fans(form)};
    for (int j = 0; j < TMainForm::FOUNDATION_COUNT; ++j)
        state << Names(form.Foundation(j));
    state << QString::number(form.score) << QString::number(form.movesMade)
          << QString::number(form.shufflesLeft) << QString::number(fake.pauses);
    for (int panel = 0; panel < 3; ++panel)
        state << form.StatusBar->PanelText(panel);
    state << fake.sounds;
    return state;
}

// Hand 1's first moves: the keys that reach each pile from the one before
// (the first arrow only shows the frame on fan 1), then the pile they reach.
struct Step {
    QString keys;
    QString pile;
};
// Each step's pile is both where its keys must put the frame and the pile the click run presses;
// an empty keys string plays the same pile again.
const QList<Step> HandOneSteps = {
    {"Down Down Right Right Right Right", "CardPileView10"}, // 2H up
    {"", "CardPileView10"},                                  // 8D onto 9D
    {"Down Left Left", "CardPileView13"},                    // 3H up
    {"", "CardPileView13"},                                  // 2S up
    {"Right", "CardPileView14"},                             // 3S up
    {"Up Up Left Left Left", "CardPileView1"},               // 4S up
    {"", "CardPileView1"},                                   // 9S: nowhere
    {"Right Right Right Right Right", "CardPileView19"},     // nothing for diamonds
    {"Down Down Down Left", "DeckPileView"},                 // shuffle
    {"Up", "CardPileView15"},
};

QStringList PlayHandOne(bool byKeys) {
    MainFormFixture f;
    f.WriteIni(HandOneOptions());
    TMainForm &form = f.Show();
    // Deals hand 1 so both runs start from the same cards.
    form.StartHand(1);
    // Drops sounds made while showing, so only the steps' sounds are compared.
    f.fake.sounds.clear();
    QStringList framed;
    for (const Step &step : HandOneSteps) {
        TCardPileView *pile = Pile(form, step.pile);
        if (byKeys) {
            Keys(form, step.keys);
            // Records the framed pile before Enter, while the click run records the step's pile in
            // the same slot, so equality also shows the keys reached each intended pile.
            framed << FramedPiles(form).join(QLatin1Char(','));
            QTest::keyClick(&form, Qt::Key_Return);
        } else {
            framed << step.pile;
            QTest::mouseClick(pile, Qt::LeftButton, {}, QPoint(40, 50));
        }
    }
    // The framed list goes after the table state, so the state indexes used by the caller stay
    // fixed.
    return TableState(form, f.fake) << framed;
}

} // namespace

class MainFormKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void arrowKeysGoToTheNearestPileThatWay_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("to");
        // Where no pile lies in the key's direction, the frame stays where it is.
        QTest::newRow("along a row") << "CardPileView1"
                                     << "Right"
                                     << "CardPileView2";
        QTest::newRow("down a column") << "CardPileView1"
                                       << "Down"
                                       << "CardPileView6";
        QTest::newRow("row end to its foundation") << "CardPileView10"
                                                   << "Right"
                                                   << "CardPileView20";
        QTest::newRow("foundation back to its row") << "CardPileView20"
                                                    << "Left"
                                                    << "CardPileView10";
        QTest::newRow("down the foundations") << "CardPileView21"
                                              << "Down"
                                              << "CardPileView22";
        QTest::newRow("last foundation to the deck") << "CardPileView22"
                                                     << "Left"
                                                     << "DeckPileView";
        QTest::newRow("deck to the fan above it") << "DeckPileView"
                                                  << "Up"
                                                  << "CardPileView15";
        QTest::newRow("short last row to the deck") << "CardPileView18"
                                                    << "Right"
                                                    << "DeckPileView";
        QTest::newRow("nothing above the top row") << "CardPileView3"
                                                   << "Up"
                                                   << "CardPileView3";
        QTest::newRow("nothing left of the first column") << "CardPileView16"
                                                          << "Left"
                                                          << "CardPileView16";
        QTest::newRow("nothing right of the foundations") << "CardPileView19"
                                                          << "Right"
                                                          << "CardPileView19";
    }

    void arrowKeysGoToTheNearestPileThatWay() {
        QFETCH(QString, from);
        QFETCH(QString, key);
        QFETCH(QString, to);
        MainFormFixture f;
        TMainForm &form = f.Show();
        // The middle press moves the keyboard's place to the start pile without playing.
        PressMiddle(Pile(form, from));
        Keys(form, key); // shows the frame where the mouse was
        QCOMPARE(FramedPiles(form), QStringList{from});
        // The second press of the same key is the one that moves.
        Keys(form, key);
        QCOMPARE(FramedPiles(form), QStringList{to});
        // KeyPile must agree with the drawn frame.
        QCOMPARE(form.KeyPile(), Pile(form, to));
    }

    void theFrameShowsFromTheFirstArrowUntilTheMouseIsUsed() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        TCardPileView *first = form.Fan(0);
        // Keys sent to the window arrive at Client, which holds the focus.
        QCOMPARE(QApplication::focusWidget(), form.Client); // where the keys arrive
        const QImage untouched = first->grab().toImage();
        // Enter and Space before any arrow key do nothing, with no frame shown.
        f.fake.sounds.clear();
        const QString fans = Fans(form);
        // Before any arrow, Enter and Space make no sound, move no card and draw no frame, and fan
        // 0 stays unchanged pixel for pixel.
        Keys(form, "Return Space");
        QVERIFY(f.fake.sounds.isEmpty());
        QCOMPARE(Fans(form), fans);
        QVERIFY(FramedPiles(form).isEmpty());
        QCOMPARE(first->grab().toImage(), untouched);

        // The first Right only shows the frame on CardPileView1, which is Fan(0), so its image
        // changes; the second Right moves on.
        Keys(form, "Right");
        QCOMPARE(FramedPiles(form), QStringList{"CardPileView1"});
        QVERIFY(first->grab().toImage() != untouched);
        Keys(form, "Right");
        QCOMPARE(FramedPiles(form), QStringList{"CardPileView2"});
        // Arrows with a modifier are not ours.
        Keys(form, "Ctrl+Right Shift+Down");
        QCOMPARE(FramedPiles(form), QStringList{"CardPileView2"});

        // A mouse press on the deck hides the frame and moves the keyboard's place there.
        PressMiddle(form.deck);
        QVERIFY(FramedPiles(form).isEmpty());
        QCOMPARE(first->grab().toImage(), untouched);
        Keys(form, "Return"); // hidden again, so Enter does nothing
        // Shuffles stay at 2, so the hidden frame kept Enter from shuffling.
        QCOMPARE(form.shufflesLeft, 2);
        // The next arrow only shows the frame again, at the deck.
        Keys(form, "Left"); // back where the mouse was
        QCOMPARE(FramedPiles(form), QStringList{"DeckPileView"});
    }

    void keysPlayHandOneAsClicksDo() {
        const QStringList byKeys = PlayHandOne(true);
        const QStringList byClicks = PlayHandOne(false);
        // Equal lists mean the same fans, foundations, score, moves, shuffles, pauses, panels,
        // sounds and framed piles.
        QCOMPARE(byKeys, byClicks);
        // The steps did play: five cards up, one fan move, an error, a shuffle.
        QCOMPARE(byClicks.at(5), QStringLiteral("9")); // score
        QCOMPARE(byClicks.at(6), QStringLiteral("6")); // moves
        QCOMPARE(byClicks.at(7), QStringLiteral("1")); // shuffles left
        QVERIFY(byClicks.contains(QStringLiteral("SOUND_ERROR")));
    }

    void spaceWorksAsEnter() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // Down only shows the frame on fan 0, then Space plays 5H onto the hearts foundation,
        // leaving 6H and one move.
        SetTable(form, {"6H 5H"}, {"AH 2H 3H 4H"});
        Keys(form, "Down Space");
        QCOMPARE(Names(form.Fan(0)), QStringLiteral("6H"));
        QCOMPARE(form.movesMade, 1);
    }

    void shiftEnterOrTheMenuKeyDrawsFromAFan_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("drawsLeft");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("allowance");
        // With no draws left the dialog still opens, but with allowance 0 for looking only;
        // Shift+Ctrl+Alt+Return grants one anyway, and on a foundation or on the deck no dialog
        // opens.
        QTest::newRow("Shift+Enter") << "Shift+Return" << 1 << true << 1;
        QTest::newRow("menu key") << "Menu" << 1 << true << 1;
        QTest::newRow("looking only, no draws left") << "Menu" << 0 << true << 0;
        QTest::newRow("the three keys allow one") << "Shift+Ctrl+Alt+Return" << 0 << true << 1;
        QTest::newRow("not on a foundation")
            << "Right Right Right Right Right Shift+Return" << 1 << false << 0;
        QTest::newRow("not on the deck")
            << "Down Down Down Right Right Right Menu" << 1 << false << 0;
    }

    void shiftEnterOrTheMenuKeyDrawsFromAFan() {
        QFETCH(QString, keys);
        QFETCH(int, drawsLeft);
        QFETCH(bool, opens);
        QFETCH(int, allowance);
        MainFormFixture f;
        TMainForm &form = f.Show();
        SetTable(form, {"5H 9S 4S"});
        form.drawsLeft = drawsLeft;
        int seenAllowance = -99;
        QString seenCards;
        ModalAnswer answer(ModalAnswer::As<TPeekForm>([&](TPeekForm &peek) {
            seenAllowance = peek.Tag;
            seenCards = Names(peek.CardPileViewPeek);
            // Pick the bottom card from the keyboard and accept.
            QTest::keyClick(peek.btnCancel, Qt::Key_Left);
            QTest::keyClick(peek.CardPileViewPeek, Qt::Key_Left);
            QTest::keyClick(peek.CardPileViewPeek, Qt::Key_Left);
            QTest::keyClick(peek.CardPileViewPeek, Qt::Key_Return);
            // With allowance 0 OK stays disabled, so the handler cancels instead.
            if (peek.btnOK->isEnabled())
                peek.btnOK->click();
            else
                peek.btnCancel->click();
        }));
        // Down first shows the frame on fan 0, then the keys under test act; the foundation and
        // deck rows move the frame away before pressing.
        Keys(form, "Down " + keys);
        QCOMPARE(answer.Answered(), opens);
        if (!opens)
            return;
        QCOMPARE(seenAllowance, allowance);
        QCOMPARE(seenCards, QStringLiteral("5H 9S 4S"));
        // Taking the bottom 5H puts it on top, so "5H 9S 4S" becomes "9S 4S 5H" and the draw costs
        // one; with allowance 0 the fan and count are unchanged.
        QCOMPARE(Names(form.Fan(0)), allowance > 0 ? QStringLiteral("9S 4S 5H") : "5H 9S 4S");
        QCOMPARE(form.drawsLeft, allowance > 0 ? drawsLeft - 1 : drawsLeft);
    }
};

QTEST_MAIN(MainFormKeyboardTest)
#include "test_mainform_keyboard.moc"
