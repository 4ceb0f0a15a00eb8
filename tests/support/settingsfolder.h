#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh folder for a settings file, removed with the object.
class SettingsFolder {
public:
    QString path() const { return dir.path(); }
    QString filePath() const { return dir.filePath(QStringLiteral("Corvale.ini")); }

    // Puts these exact bytes into Corvale.ini.
    void write(const QByteArray &bytes) const;
    // The bytes of Corvale.ini; empty when there is none.
    QByteArray read() const;
    // Everything in the folder but Corvale.ini, hidden files included (a
    // temporary file left behind would show here).
    QStringList strayEntries() const;

private:
    QTemporaryDir dir;
};
