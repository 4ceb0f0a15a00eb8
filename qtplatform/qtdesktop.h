#pragma once

#include "platform/desktop.h"
#include "qtplatform/soundbank.h"

// The real desktop: Qt message boxes, the primary screen, the system browser,
// the program's own help viewer and compiled-in sound effects.
class QtDesktop : public Desktop {
public:
    // Tests that play sound name the module they built; the program looks
    // where it is installed.
    explicit QtDesktop(const QStringList &soundModules = SoundBank::DefaultModules());

    qint64 clockSeconds() override;
    void pause(int milliseconds) override;
    bool confirm(QWidget *parent, const QString &text) override;
    void inform(QWidget *parent, const QString &caption, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    ScreenMetrics screen() override;
    void openUrl(const QString &url) override;
    void showHelp(QWidget *parent, int topic) override;
    void playSound(const QString &name) override;
    void preloadSounds() override;
    bool chooseColor(QWidget *parent, QColor initial, QColor *chosen) override;
    QString chooseFile(QWidget *parent, const QString &start, const QString &filter) override;
    VersionInfo versionInfo() override;

private:
    SoundBank sounds;
};
