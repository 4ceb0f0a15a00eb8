/*
 * Shows help in one non-modal dialog with a text browser, built on first use and reused by later
 * calls. The document is the file beside the executable when one exists, otherwise the compiled-in
 * copy, and a nonzero topic becomes an anchor fragment.
 */
#include "qtplatform/helpviewer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QUrl helpSource() {
    const QString beside = HelpViewer::helpFilePath();
    if (QFileInfo::exists(beside))
        return QUrl::fromLocalFile(beside);
    return QUrl(QStringLiteral("qrc:/help/corvale.html"));
}

QDialog *createViewer(QWidget *parent) {
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("HelpViewer"));
    dialog->setWindowTitle(QCoreApplication::translate("HelpViewer", "Corvale Help"));
    // Closing only hides the dialog, so the static pointer in show keeps finding the same viewer.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    auto *browser = new QTextBrowser(dialog);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setOpenExternalLinks(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::hide);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    dialog->resize(640, 560);
    return dialog;
}

} // namespace

QString HelpViewer::helpFilePath() {
    // The executable's own path with ".html" added (corvale.html beside
    // corvale), as the help document travels beside the program.
    return QCoreApplication::applicationFilePath() + QStringLiteral(".html");
}

void HelpViewer::show(QWidget *parent, int topic) {
    // QPointer clears itself if the first parent's deletion takes the dialog with it, so the next
    // call builds a new one.
    static QPointer<QDialog> viewer;
    if (!viewer)
        viewer = createViewer(parent);
    auto *browser = viewer->findChild<QTextBrowser *>(QStringLiteral("browser"));
    QUrl source = helpSource();
    // Topic 7, for example, loads the same document at anchor topic-7.
    if (topic != 0)
        source.setFragment(QStringLiteral("topic-%1").arg(topic));
    browser->setSource(source);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}
