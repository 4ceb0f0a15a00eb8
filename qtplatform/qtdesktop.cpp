/*
 * Implements the desktop interface with Qt message boxes, the primary screen, the system browser,
 * the help viewer, the picture chooser and the threaded sound bank. Pause runs a nested loop
 * without user input for the given time. Meanwhile a filter holds back close requests and re-sends
 * each as a queued close afterwards.
 */
#include "qtplatform/qtdesktop.h"

#include "platform/version.h"
#include "qtplatform/helpviewer.h"
#include "qtplatform/picturefiledialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// A close request is no user input to Qt, so the pause would hand it to the
// window in the middle of the game's moves; it is held until they are done.
class HeldCloseRequests : public QObject {
public:
    // Installed on the application, so it sees close events for every object while it lives.
    HeldCloseRequests() { qApp->installEventFilter(this); }
    ~HeldCloseRequests() override {
        qApp->removeEventFilter(this);
        // Queued, so each close runs after the pause's loop has returned; windows deleted
        // meanwhile are skipped by the QPointer check.
        for (const QPointer<QWidget> &window : std::as_const(held))
            if (window)
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        held.append(static_cast<QWidget *>(watched));
        // Ignoring and filtering the event together leave the window open.
        event->ignore();
        return true;
    }

private:
    QList<QPointer<QWidget>> held;
};

} // namespace

// No output check is passed, so the bank uses its default one.
QtDesktop::QtDesktop(const QStringList &soundModules) : sounds({}, soundModules) {}

qint64 QtDesktop::clockSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

void QtDesktop::pause(int milliseconds) {
    // The window keeps painting while the player's input waits in the queue
    // until the automatic moves are over, as on any busy desktop.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // Created just before exec, so the filter covers the nested loop, and its destructor re-sends
    // the held closes when pause returns.
    HeldCloseRequests held;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool QtDesktop::confirm(QWidget *parent, const QString &text) {
    // Yes is the default button, so Enter confirms.
    return QMessageBox::question(parent, QStringLiteral("Confirm"), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void QtDesktop::inform(QWidget *parent, const QString &caption, const QString &text) {
    QMessageBox::information(parent, caption, text);
}

void QtDesktop::showError(QWidget *parent, const QString &text) {
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

ScreenMetrics QtDesktop::screen() {
    ScreenMetrics metrics;
    // Without a primary screen the metrics keep their defaults: empty size and work area, 96
    // pixels per inch, 32 bits.
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        metrics.size = primary->size();
        metrics.workArea = primary->availableGeometry();
        // Logical dots per inch are rounded, so 119.6 becomes 120.
        metrics.pixelsPerInch = qRound(primary->logicalDotsPerInch());
        metrics.colorDepth = primary->depth();
    }
    for (const QScreen *each : QGuiApplication::screens())
        metrics.screens.append(each->geometry());
    return metrics;
}

void QtDesktop::openUrl(const QString &url) {
    QDesktopServices::openUrl(QUrl(url));
}

void QtDesktop::showHelp(QWidget *parent, int topic) {
    HelpViewer::show(parent, topic);
}

void QtDesktop::playSound(const QString &name) {
    sounds.play(name);
}

void QtDesktop::preloadSounds() {
    sounds.preload();
}

bool QtDesktop::chooseColor(QWidget *parent, QColor initial, QColor *chosen) {
    const QColor picked = QColorDialog::getColor(initial, parent);
    // An invalid color means the dialog was cancelled, and chosen is then left untouched.
    if (!picked.isValid())
        return false;
    *chosen = picked;
    return true;
}

QString QtDesktop::chooseFile(QWidget *parent, const QString &start, const QString &filter) {
    TPictureFileDialog dialog(parent, start, filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

VersionInfo QtDesktop::versionInfo() {
    return {QString::fromLatin1(kFileVersion), QString::fromUtf8(kLegalCopyright)};
}
