/*
 * Reads and writes Corvale.ini inside the temporary folder and lists anything else found there.
 */
#include "settingsfolder.h"

#include <QDir>
#include <QFile>

void SettingsFolder::write(const QByteArray &bytes) const {
    QFile file(filePath());
    // Failing to open the file, or writing fewer bytes than given, ends the test program through
    // qFatal.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot prepare %s", qPrintable(filePath()));
}

QByteArray SettingsFolder::read() const {
    QFile file(filePath());
    // A missing or unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList SettingsFolder::strayEntries() const {
    // Hidden and System make dot-files and similar entries show up, while NoDotAndDotDot leaves
    // out "." and "..".
    QStringList entries = QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("Corvale.ini"));
    return entries;
}
