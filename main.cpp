#include "dialogs/optionsdialog.h"
#include "dialogs/selecthandform.h"
#include "mainwindow/mainform.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    try {
        TMainForm form;
        // The dialogs live as long as the program, created in this order.
        TOptionsDialogForm::Instance(&form);
        TSelectHandForm::Instance(&form);
        form.show();
        app.exec();
    } catch (const std::exception &error) {
        desktop().showError(nullptr, QString::fromUtf8(error.what()));
    }
    // The program ends normally whatever happened above.
    return 0;
}
