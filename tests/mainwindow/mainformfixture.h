#pragma once

#include "mainwindow/mainform.h"
#include "tests/support/fakedesktop.h"

#include <QTemporaryDir>

#include <memory>

// A main window on a fake desktop, with its settings file in a fresh folder.
class MainFormFixture {
public:
    MainFormFixture();
    ~MainFormFixture();

    FakeDesktop fake;
    QTemporaryDir folder;
    std::unique_ptr<TMainForm> form;

    QString IniPath() const;
    // Writes the settings file before the window exists.
    void WriteIni(const QByteArray &content);
    QByteArray Ini() const;
    TMainForm &Create();
    // Creates and shows the window and lets its first activation deal.
    TMainForm &Show();
    // Closes the window as the person would; true when it closed.
    bool Close();
    // Pretends one move was made with the given score.
    void MakeMoves(int moves, int score);
};
