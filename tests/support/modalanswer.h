#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal dialog from inside its own event loop.
//
//     ModalAnswer answer([&](QWidget &dialog) { ... click something ... });
//     form.mnuGameOptions->trigger();   // opens the dialog; exec() returns
//     QVERIFY(answer.Answered());
//
// Whatever the answer does, exec() returns: when it fails (a QVERIFY inside it
// returns early) or simply leaves the dialog open, the dialog is closed and
// the test is marked failed, so a broken step fails the test instead of
// hanging it until the time limit. When no modal dialog is up once events
// run, nothing is answered and Answered() stays false.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget &dialog)> act);
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;

    // The same for a dialog of a known class; another class fails the test.
    template <typename Dialog>
    static std::function<void(QWidget &)> As(std::function<void(Dialog &)> act) {
        return [act](QWidget &dialog) {
            if (auto *typed = qobject_cast<Dialog *>(&dialog))
                act(*typed);
            else
                WrongDialog(dialog, Dialog::staticMetaObject.className());
        };
    }

    bool Answered() const { return answered; }

private:
    static void WrongDialog(QWidget &dialog, const char *expected);
    void Answer();

    std::function<void(QWidget &)> act;
    QTimer timer; // owned here, so an unused answer never fires later
    bool answered = false;
};
