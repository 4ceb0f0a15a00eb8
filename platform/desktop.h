#pragma once

// Everything that waits for a person or touches the desktop goes through this
// interface, so tests can replace it with a fake and never block or sleep.

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

struct ScreenMetrics {
    QSize size;     // the whole primary screen, in pixels
    QRect workArea; // the screen less panels and docks
    int pixelsPerInch = 96;
    int colorDepth = 32;  // bits per pixel
    QList<QRect> screens; // every screen's place on the desktop
};

struct VersionInfo {
    QString fileVersion;    // empty when absent
    QString legalCopyright; // empty when absent
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // Calendar time in whole seconds, used to seed the generator.
    virtual qint64 clockSeconds() = 0;
    // A blocking pause between automatic moves.
    virtual void pause(int milliseconds) = 0;

    // "Confirm" box with a question icon and Yes/No; true on Yes.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // An information box with one OK button.
    virtual void inform(QWidget *parent, const QString &caption, const QString &text) = 0;
    // The application's standard error box.
    virtual void showError(QWidget *parent, const QString &text) = 0;

    virtual ScreenMetrics screen() = 0;

    virtual void openUrl(const QString &url) = 0;
    // Topic 0 opens the help contents.
    virtual void showHelp(QWidget *parent, int topic) = 0;
    // Starts a compiled-in effect ("SOUND_CARD" ...) and returns at once.
    virtual void playSound(const QString &name) = 0;
    // Loads the effects ahead of their first use; called once the window is
    // on the screen, so the first frame never waits for the audio system.
    virtual void preloadSounds() {}

    // False when the person cancels.
    virtual bool chooseColor(QWidget *parent, QColor initial, QColor *chosen) = 0;
    // Empty when the person cancels.
    virtual QString chooseFile(QWidget *parent, const QString &start, const QString &filter) = 0;

    virtual VersionInfo versionInfo() = 0;
};

// The desktop in use. The program installs the real one and the tests a fake;
// asking before either did stops the program.
Desktop &desktop();
// Installs the desktop in use; nullptr uninstalls it. The caller keeps
// ownership.
void setDesktop(Desktop *replacement);
