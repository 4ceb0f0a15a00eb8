#include "dialogs/optionsdialog.h"

#include "sound/sound.h"

#include <QPointer>
#include <QPushButton>

bool OptionsChanged = false;

TOptionsDialogForm::TOptionsDialogForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OptionsDialogForm"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(406, 290);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(160, 258, 75, 25);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setGeometry(242, 258, 75, 25);
    connect(ok, &QPushButton::clicked, this, &TOptionsDialogForm::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TOptionsDialogForm::CancelBtnClick);
}

TOptionsDialogForm &TOptionsDialogForm::Instance(QWidget *parent) {
    static QPointer<TOptionsDialogForm> instance;
    if (!instance)
        instance = new TOptionsDialogForm(parent);
    return *instance;
}

void TOptionsDialogForm::OKBtnClick() {
    InitSound();
    accept();
}

void TOptionsDialogForm::CancelBtnClick() {
    reject();
}

void TOptionsDialogForm::reject() {
    InitSound();
    OptionsChanged = false;
    QDialog::reject();
}
