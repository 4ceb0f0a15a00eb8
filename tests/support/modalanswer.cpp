/*
 * A zero-delay single-shot timer fires once an event loop runs, which lets the answer run inside a
 * modal dialog's exec. Answer then finds the active modal widget, runs the step on it and, if the
 * dialog is still showing, fails the test and closes it so exec returns.
 */
#include "tests/support/modalanswer.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

ModalAnswer::ModalAnswer(std::function<void(QWidget &dialog)> answer) : act(std::move(answer)) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this] { Answer(); });
    // With a zero interval the timeout fires on the first pass of whichever event loop runs next.
    timer.start(0);
}

void ModalAnswer::WrongDialog(QWidget &dialog, const char *expected) {
    const QByteArray message = QByteArray("The modal dialog is a ") +
                               dialog.metaObject()->className() + ", not a " + expected;
    // The failure is recorded at this file's location, and the message names both the found class
    // and the expected one.
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

void ModalAnswer::Answer() {
    QWidget *dialog = QApplication::activeModalWidget();
    // With no modal widget up, answered stays false and the step never runs.
    if (!dialog)
        return;
    answered = true;
    act(*dialog);
    // Still up after the answer: the step failed or forgot to close it.
    if (QApplication::activeModalWidget() != dialog || !dialog->isVisible())
        return;
    // qFail only records the failure, so the code goes on to close the dialog.
    QTest::qFail("The answer left the modal dialog open; closed it", __FILE__, __LINE__);
    // Rejecting a QDialog ends its exec loop; any other widget is simply closed.
    if (auto *box = qobject_cast<QDialog *>(dialog))
        box->reject();
    else
        dialog->close();
}
