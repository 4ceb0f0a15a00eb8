#pragma once

#include "platform/desktop.h"

#include <QStringList>

// A desktop that answers from fields and records what was asked of it, so a
// test can drive the real widgets without a person, a clock or a speaker.
class FakeDesktop : public Desktop {
public:
    FakeDesktop();
    ~FakeDesktop() override;

    qint64 clock = 1000000; // fixed unless a test moves it
    int pausedMilliseconds = 0;
    int pauses = 0;

    bool confirmAnswer = true;
    QStringList confirmations; // texts of the questions asked
    QStringList informations;  // "caption|text"
    QStringList errors;

    ScreenMetrics metrics;
    QStringList openedUrls;
    QList<int> helpTopics;
    QStringList sounds; // effect names in the order played

    bool colorAccepted = true;
    QColor colorAnswer = Qt::red;
    QString fileAnswer;
    VersionInfo version{QStringLiteral("3.20"), QStringLiteral("Copyright test")};

    qint64 clockSeconds() override { return clock; }
    void pause(int milliseconds) override;
    bool confirm(QWidget *parent, const QString &text) override;
    void inform(QWidget *parent, const QString &caption, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    ScreenMetrics screen() override { return metrics; }
    void openUrl(const QString &url) override { openedUrls << url; }
    void showHelp(QWidget *, int topic) override { helpTopics << topic; }
    void playSound(const QString &name) override { sounds << name; }
    bool chooseColor(QWidget *parent, QColor initial, QColor *chosen) override;
    QString chooseFile(QWidget *, const QString &, const QString &) override { return fileAnswer; }
    VersionInfo versionInfo() override { return version; }
};
