#include "mainwindow/mainform.h"
#include "platform/desktop.h"
#include "qtplatform/qtdesktop.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Everything that touches the desktop goes through this one object; the
    // tests install a fake in its place.
    QtDesktop realDesktop;
    setDesktop(&realDesktop);
    try {
        TMainForm form;
        form.show();
        app.exec();
    } catch (const std::exception &error) {
        desktop().showError(nullptr, QString::fromUtf8(error.what()));
    }
    setDesktop(nullptr);
    // The program ends normally whatever happened above.
    return 0;
}
