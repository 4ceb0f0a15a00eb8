#include "qtplatform/qtdesktop.h"

#include "platform/version.h"
#include "qtplatform/helpviewer.h"
#include "qtplatform/soundbank.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QUrl>

qint64 QtDesktop::clockSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

void QtDesktop::pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

bool QtDesktop::confirm(QWidget *parent, const QString &text) {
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
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        metrics.size = primary->size();
        metrics.workArea = primary->availableGeometry();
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
    SoundBank::instance().play(name);
}

void QtDesktop::preloadSounds() {
    SoundBank::instance().preload();
}

bool QtDesktop::chooseColor(QWidget *parent, QColor initial, QColor *chosen) {
    const QColor picked = QColorDialog::getColor(initial, parent);
    if (!picked.isValid())
        return false;
    *chosen = picked;
    return true;
}

QString QtDesktop::chooseFile(QWidget *parent, const QString &start, const QString &filter) {
    return QFileDialog::getOpenFileName(parent, QString(), start, filter);
}

VersionInfo QtDesktop::versionInfo() {
    return {QString::fromLatin1(kFileVersion), QString::fromUtf8(kLegalCopyright)};
}
