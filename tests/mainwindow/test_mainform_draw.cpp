/*
 * Tests the right-click Draw on a table fan. A right press on a fan opens the Draw dialog,
 * ModalAnswer catches it and runs the test's action on it, and the test then checks the fan's
 * order, the draws count and its panel, the form's Tag and the sounds the fake recorded. The
 * allowance given to the dialog is read from its Tag: 1 when a draw may be taken and 0 when the
 * dialog only shows the fan. Sound is switched on once for the whole class so that error sounds
 * reach the fake.
 */
#include "dialogs/peekform.h"
#include "mainformfixture.h"
#include "mainwindow/statuspanels.h"
#include "sound/sound.h"
#include "tests/support/modalanswer.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {
// Where a press lands on card `index` of a table fan.
QPoint OnCard(int index) {
    // Cards sit 16 pixels apart with a 4-pixel margin, at height 50: card 1 gives (20, 50).
    return QPoint(16 * index + 4, 50);
}
} // namespace

class MainFormDrawTest : public QObject {
    Q_OBJECT

    // Right-clicks fan 0 with these keys; `act` runs on the open Draw dialog.
    // Returns the allowance the dialog was given, or -100 when none opened.
    int RightClick(TMainForm &form, Qt::KeyboardModifiers keys,
                   const std::function<void(TPeekForm &)> &act, int fan = 0) {
        // -100 can never be a real allowance, so it shows that the handler never ran.
        int allowance = -100;
        // The handler is set up before the press, because the dialog opens during the press.
        ModalAnswer answer(ModalAnswer::As<TPeekForm>([&](TPeekForm &peek) {
            allowance = peek.Tag;
            act(peek);
        }));
        QTest::mousePress(form.PileViews[fan], Qt::RightButton, keys, OnCard(1));
        // Delivers any events left queued by the dialog before the caller checks the table.
        QCoreApplication::processEvents();
        return allowance;
    }

    static void PickBottomAndAccept(TPeekForm &peek) {
        // Clicks card 0 of the dialog's fan, the bottom one, then presses OK.
        QTest::mouseClick(peek.CardPileViewPeek, Qt::LeftButton, {}, OnCard(0));
        QTest::mouseClick(peek.btnOK, Qt::LeftButton);
    }

    static QString DrawsText(TMainForm &form) { return form.StatusBar->PanelText(2); }

private slots:
    void initTestCase() { SoundOn = true; }

    void anAcceptedDrawPutsThePickOnTopAndCostsOne_data() {
        QTest::addColumn<int>("drawsLeft");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("allowance");
        QTest::addColumn<int>("after");
        // Modifiers are kept in an int column and turned back into flags at the call; with Shift,
        // Ctrl and Alt together the allowance is 1 even with no draws left, so the count drops
        // from 0 to -1.
        QTest::newRow("one draw left") << 1 << int(Qt::NoModifier) << 1 << 0;
        QTest::newRow("three keys with none left")
            << 0 << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 1 << -1;
        QTest::newRow("three keys with two left")
            << 2 << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 1 << 1;
    }

    void anAcceptedDrawPutsThePickOnTopAndCostsOne() {
        QFETCH(int, drawsLeft);
        QFETCH(int, keys);
        QFETCH(int, allowance);
        QFETCH(int, after);
        MainFormFixture f;
        TMainForm &form = f.Show();
        form.drawsLeft = drawsLeft;
        const QList<TCard *> before = form.PileViews[0]->CardPile->Cards;
        QCOMPARE(before.size(), 3);
        QCOMPARE(RightClick(form, Qt::KeyboardModifiers(keys), PickBottomAndAccept), allowance);
        // Picking the bottom card moves it to the top: cards A B C become B C A.
        QCOMPARE(form.PileViews[0]->CardPile->Cards,
                 QList<TCard *>({before[1], before[2], before[0]}));
        QCOMPARE(form.drawsLeft, after);
        QCOMPARE(DrawsText(form), QStringLiteral("Draws Left: %1").arg(after));
        // The form's Tag is 1 after an accepted draw, while movesMade stays 0, so a draw does not
        // count as a move.
        QCOMPARE(form.Tag, 1);
        QCOMPARE(form.movesMade, 0);
    }

    void aDrawNotAcceptedChangesNothing_data() {
        QTest::addColumn<int>("drawsLeft");
        QTest::addColumn<int>("keys");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("allowance");
        QTest::addColumn<QStringList>("sounds");
        // "timer" ends the dialog through its timer; with no draws left the pick sounds the error,
        // and Shift with Ctrl but without Alt grants nothing.
        QTest::newRow("cancelled") << 1 << int(Qt::NoModifier) << "cancel" << 1 << QStringList{};
        QTest::newRow("close box after a pick")
            << 1 << int(Qt::NoModifier) << "close" << 1 << QStringList{};
        QTest::newRow("timed out") << 1 << int(Qt::NoModifier) << "timer" << 1 << QStringList{};
        QTest::newRow("none left: the pick sounds the error")
            << 0 << int(Qt::NoModifier) << "timer" << 0 << QStringList{"SOUND_ERROR"};
        QTest::newRow("two of the three keys give nothing")
            << 0 << int(Qt::ShiftModifier | Qt::ControlModifier) << "timer" << 0
            << QStringList{"SOUND_ERROR"};
    }

    void aDrawNotAcceptedChangesNothing() {
        QFETCH(int, drawsLeft);
        QFETCH(int, keys);
        QFETCH(QString, way);
        QFETCH(int, allowance);
        QFETCH(QStringList, sounds);
        MainFormFixture f;
        TMainForm &form = f.Show();
        form.drawsLeft = drawsLeft;
        // Refreshes panel 2 so it shows the count just set before the dialog opens.
        form.ShowDrawsLeft();
        const QList<TCard *> before = form.PileViews[0]->CardPile->Cards;
        // Only sounds made during the dialog are compared.
        f.fake.sounds.clear();
        const int seen = RightClick(form, Qt::KeyboardModifiers(keys), [&](TPeekForm &peek) {
            QTest::mouseClick(peek.CardPileViewPeek, Qt::LeftButton, {}, OnCard(0));
            if (way == QLatin1String("cancel"))
                QTest::mouseClick(peek.btnCancel, Qt::LeftButton);
            else if (way == QLatin1String("close"))
                peek.close();
            else
                QMetaObject::invokeMethod(peek.TimerPeek, "timeout");
        });
        QCOMPARE(seen, allowance);
        QCOMPARE(form.PileViews[0]->CardPile->Cards, before);
        QCOMPARE(form.drawsLeft, drawsLeft);
        QCOMPARE(DrawsText(form), QStringLiteral("Draws Left: %1").arg(drawsLeft));
        QCOMPARE(form.Tag, 0);
        QCOMPARE(f.fake.sounds, sounds);
    }

    void theDialogShowsTheWholeFan() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // Fan 4 shows that the fan argument reaches a fan other than 0.
        const QList<TCard *> fan = form.PileViews[4]->CardPile->Cards;
        QList<TCard *> shown;
        RightClick(
            form, Qt::NoModifier,
            [&](TPeekForm &peek) {
                shown = peek.CardPileViewPeek->CardPile->Cards;
                peek.btnCancelClick();
            },
            4);
        QCOMPARE(shown, fan);
    }

    void anEmptyFanOpensAnEmptyDialog() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // Park fan 0's cards on fan 17, so the table still owns them.
        form.PileViews[0]->CardPile->CopyPileTo(*form.PileViews[17]->CardPile);
        form.PileViews[0]->CardPile->Empty(false);
        bool empty = false;
        bool okEnabled = true;
        RightClick(form, Qt::NoModifier, [&](TPeekForm &peek) {
            empty = peek.CardPileViewPeek->CardPile->Cards.isEmpty();
            QTest::mouseClick(peek.CardPileViewPeek, Qt::LeftButton, {}, OnCard(0));
            // With no cards there is nothing to pick, so OK must stay disabled after the click.
            okEnabled = peek.btnOK->isEnabled();
            QMetaObject::invokeMethod(peek.TimerPeek, "timeout");
        });
        QVERIFY(empty);
        QVERIFY(!okEnabled);
        QVERIFY(form.PileViews[0]->CardPile->Cards.isEmpty());
        // The draws count stays at 1, so the empty fan cost nothing.
        QCOMPARE(form.drawsLeft, 1);
    }

    void aLeftPressOpensNoDialog() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // This handler would close any dialog; Answered stays false only if no dialog opened.
        ModalAnswer answer([](QWidget &dialog) { dialog.close(); });
        QTest::mousePress(form.PileViews[0], Qt::LeftButton, {}, OnCard(1));
        QCoreApplication::processEvents();
        QVERIFY(!answer.Answered());
        QCOMPARE(form.drawsLeft, 1);
    }
};

QTEST_MAIN(MainFormDrawTest)
#include "test_mainform_draw.moc"
