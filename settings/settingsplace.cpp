/*
 * Picks the folder for Corvale.ini from a passed-in permission check; MayWrite supplies that check
 * from stat and access.
 */
#include "settings/settingsplace.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

QString ChooseSettingsFolder(const QString &programFolder, const QString &userFolder,
                             const WritableCheck &mayWrite) {
    const QString beside = QDir(programFolder).filePath(QStringLiteral("Corvale.ini"));
    // An unwritable program folder still wins when a writable Corvale.ini is already there, as
    // that file can be rewritten in place.
    if (mayWrite(programFolder) || (QFile::exists(beside) && mayWrite(beside)))
        return programFolder;
    QDir().mkpath(userFolder);
    return userFolder;
}

bool MayWrite(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return false;
    // A folder takes new files only with both write and search permission.
    if (S_ISDIR(info.st_mode))
        return ::access(name.constData(), W_OK | X_OK) == 0;
    return S_ISREG(info.st_mode) && (info.st_mode & 0222) != 0 &&
           ::access(name.constData(), W_OK) == 0;
}
