#include "mainwindow/mainform.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    try {
        // The Options and Select Hand dialogs are made on first use and then
        // live as long as the program, so the first frame never waits for them.
        TMainForm form;
        form.show();
        app.exec();
    } catch (const std::exception &error) {
        desktop().showError(nullptr, QString::fromUtf8(error.what()));
    }
    // The program ends normally whatever happened above.
    return 0;
}
