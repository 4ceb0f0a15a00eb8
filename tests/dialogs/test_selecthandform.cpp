/*
 * These tests cover the Select Hand dialog and ParseHandNumber. Run sets the current hand in Tag,
 * runs the dialog modally while a ModalAnswer acts on it through the given callback, and returns
 * Tag afterwards. The dialog's result is read from Tag alone, and -1 stands for dealing nothing.
 * The tests check the parsing rules, the starting selection, what OK, Cancel, Esc and the close
 * box leave in Tag, the arrows' 1 to 32535 range, the tab order, and stepping with the Up and Down
 * keys.
 */
#include "dialogs/selecthandform.h"
#include "tests/support/fakedesktop.h"
#include "tests/support/modalanswer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class SelectHandFormTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

    // Shows the dialog with `current`, lets `act` answer it, returns the Tag.
    int Run(int current, const std::function<void(TSelectHandForm &)> &act) {
        TSelectHandForm dialog;
        dialog.Tag = current;
        // The answer is set up before exec, because exec blocks until the dialog closes.
        ModalAnswer answer(ModalAnswer::As<TSelectHandForm>(act));
        dialog.exec();
        // qFail records the failure, but Run still returns whatever Tag holds.
        if (!answer.Answered())
            QTest::qFail("The Select Hand dialog was never answered", __FILE__, __LINE__);
        return dialog.Tag;
    }

private slots:
    // The parser takes leading blanks, one sign, and a $, 0x or x hex prefix, across the full
    // 32-bit range. It refuses empty text, anything trailing (even a blank), a lone sign, two
    // prefixes, two signs and overflow.
    void handNumbersAreReadLikeTheGameReadsThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("number");
        QTest::newRow("decimal") << "12345" << true << 12345;
        QTest::newRow("leading blanks and a sign") << "  +42" << true << 42;
        QTest::newRow("negative") << "-7" << true << -7;
        QTest::newRow("dollar hex") << "$1F" << true << 31;
        QTest::newRow("0x hex") << "0x10" << true << 16;
        QTest::newRow("x hex") << "x10" << true << 16;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // The smallest value is written as -2147483647 - 1 because 2147483648 does not fit in an
        // int, so the literal -2147483648 would not be an int expression.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("trailing characters") << "12a" << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("a sign alone") << "-" << false << 0;
        QTest::newRow("two prefixes") << "$0x10" << false << 0;
        QTest::newRow("a second sign") << "-+5" << false << 0;
    }

    void handNumbersAreReadLikeTheGameReadsThem() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, number);
        int read = 0;
        // The number read is compared only when parsing succeeds. After a failure, its value is
        // not checked.
        QCOMPARE(ParseHandNumber(text, &read), ok);
        if (ok)
            QCOMPARE(read, number);
    }

    // The whole number starts selected, so typed text replaces it rather than adding to it.
    void theDialogShowsTheCurrentHandSelected() {
        Run(321, [](TSelectHandForm &dialog) {
            QCOMPARE(dialog.EditHandNumber->text(), QStringLiteral("321"));
            QCOMPARE(dialog.EditHandNumber->selectedText(), QStringLiteral("321"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Hand"));
            dialog.OKBtn->click();
        });
    }

    // A number the parser rejects leaves the starting 500. Values outside the arrows' range, 0 and
    // -1 all pass through to Tag unchanged.
    void okDealsWhatWasTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tag");
        QTest::newRow("a number") << "12345" << 12345;
        QTest::newRow("not a number keeps the current hand") << "hand" << 500;
        QTest::newRow("beyond the arrows' range") << "40000" << 40000;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("minus one means nothing") << "-1" << -1;
    }

    void okDealsWhatWasTyped() {
        QFETCH(QString, typed);
        QFETCH(int, tag);
        QCOMPARE(Run(500,
                     [&](TSelectHandForm &dialog) {
                         QTest::keyClicks(dialog.EditHandNumber, typed); // replaces the selection
                         QTest::keyClick(dialog.EditHandNumber, Qt::Key_Return);
                     }),
                 tag);
    }

    void cancelEscAndTheCloseBoxDealNothing_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    // Whichever way the dialog is dismissed, Tag ends as -1, not the starting 500 and not the
    // typed 77.
    void cancelEscAndTheCloseBoxDealNothing() {
        QFETCH(int, how);
        QCOMPARE(Run(500,
                     [&](TSelectHandForm &dialog) {
                         QTest::keyClicks(dialog.EditHandNumber, "77");
                         if (how == 0)
                             dialog.CancelBtn->click();
                         else if (how == 1)
                             QTest::keyClick(&dialog, Qt::Key_Escape);
                         else
                             dialog.close();
                     }),
                 -1);
    }

    // Two clicks on either arrow from one step inside the range show that the arrows stop at 32535
    // above and at 1 below.
    void theArrowsStepWithinTheirRange() {
        QCOMPARE(Run(32534,
                     [](TSelectHandForm &dialog) {
                         dialog.UpButton->click();
                         dialog.UpButton->click(); // stops at 32535
                         QCOMPARE(dialog.EditHandNumber->text(), QStringLiteral("32535"));
                         dialog.OKBtn->click();
                     }),
                 32535);
        QCOMPARE(Run(2,
                     [](TSelectHandForm &dialog) {
                         dialog.DownButton->click();
                         dialog.DownButton->click(); // stops at 1
                         dialog.OKBtn->click();
                     }),
                 1);
    }

    // Tab moves from the edit box to the arrows, then OK, then Cancel, and wraps back to the edit
    // box.
    void tabVisitsEditArrowsOkCancelInTurn() {
        Run(5, [](TSelectHandForm &dialog) {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(QApplication::focusWidget(), dialog.EditHandNumber);
            const QList<QWidget *> expected{dialog.UpDownHandNumber, dialog.OKBtn, dialog.CancelBtn,
                                            dialog.EditHandNumber};
            for (QWidget *next : expected) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            dialog.CancelBtn->click();
        });
    }

    // Up and Down step the number like the arrows, from the edit box and
    // from the arrows' own tab stop, within the same range.
    void upAndDownKeysStepTheNumber_data() {
        QTest::addColumn<bool>("inEdit");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("tag");
        const QList<int> upUpDown{Qt::Key_Up, Qt::Key_Up, Qt::Key_Down};
        QTest::newRow("edit box") << true << 10 << upUpDown << 11;
        QTest::newRow("arrows") << false << 10 << upUpDown << 11;
        QTest::newRow("stops at the top") << true << 32535 << QList<int>{Qt::Key_Up} << 32535;
        QTest::newRow("stops at the bottom") << false << 1 << QList<int>{Qt::Key_Down} << 1;
    }

    // In the arrows rows, one Tab from the edit box moves the focus to the up-down control, which
    // then takes the keys. Starting from 10, Up, Up, Down gives 11 in both rows.
    void upAndDownKeysStepTheNumber() {
        QFETCH(bool, inEdit);
        QFETCH(int, start);
        QFETCH(QList<int>, keys);
        QFETCH(int, tag);
        QCOMPARE(Run(start,
                     [&](TSelectHandForm &dialog) {
                         QWidget *target = dialog.EditHandNumber;
                         QVERIFY(QTest::qWaitForWindowActive(&dialog));
                         if (!inEdit) {
                             QTest::keyClick(target, Qt::Key_Tab);
                             target = dialog.UpDownHandNumber;
                             QCOMPARE(QApplication::focusWidget(), target);
                         }
                         for (int key : keys)
                             QTest::keyClick(target, Qt::Key(key));
                         QCOMPARE(dialog.EditHandNumber->text(), QString::number(tag));
                         dialog.OKBtn->click();
                     }),
                 tag);
    }
};

QTEST_MAIN(SelectHandFormTest)
#include "test_selecthandform.moc"
