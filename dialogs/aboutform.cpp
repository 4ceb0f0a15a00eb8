#include "dialogs/aboutform.h"

#include "platform/desktop.h"

#include <QLabel>
#include <QPushButton>

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About Corvale"));
    setFixedSize(319, 158);
    const VersionInfo version = desktop().versionInfo();
    auto *name = new QLabel(QStringLiteral("Corvale"), this);
    QFont large = name->font();
    large.setPixelSize(32);
    large.setBold(true);
    name->setFont(large);
    name->move(53, 8);
    auto *versionLabel =
        new QLabel(version.fileVersion.isEmpty()
                       ? QStringLiteral("Version ?")
                       : QStringLiteral("Version %1, Mar 10 2001").arg(version.fileVersion),
                   this);
    versionLabel->move(56, 48);
    auto *copyright = new QLabel(version.legalCopyright.isEmpty() ? QStringLiteral("Copyright")
                                                                  : version.legalCopyright,
                                 this);
    copyright->move(56, 68);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setGeometry(123, 128, 73, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
