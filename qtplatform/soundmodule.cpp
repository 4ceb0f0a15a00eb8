/*
 * Decides whether sound can play and loads the player from a module file. SoundServerReachable
 * accepts a set PULSE_SERVER variable, or a socket in the user's runtime folder, which is checked
 * before the two system paths. LoadSoundPlayer goes through the module paths in order and stops at
 * the first one that is a file, whether or not it yields a player.
 */
#include "qtplatform/soundmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

bool SoundServerReachable() {
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return true;
    QStringList sockets = {QStringLiteral("/run/pulse/native"),
                           QStringLiteral("/var/run/pulse/native")};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        sockets.prepend(QDir(runtime).filePath(QStringLiteral("pulse/native")));
    for (const QString &socket : std::as_const(sockets))
        if (QFileInfo(socket).exists())
            return true;
    return false;
}

std::unique_ptr<SoundPlayer> LoadSoundPlayer(const QStringList &modules, QString *why) {
    for (const QString &path : modules) {
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary library(path);
        // A file that exists but fails to load ends the search, so later paths are not tried.
        if (!library.load()) {
            *why = library.errorString();
            return nullptr;
        }
        const auto create =
            reinterpret_cast<CreateSoundPlayerFunction>(library.resolve(kCreateSoundPlayer));
        if (!create) {
            *why = QStringLiteral("%1 is not a sound module").arg(path);
            return nullptr;
        }
        std::unique_ptr<SoundPlayer> player(create(kSoundPlayerVersion));
        // A null player is still returned here, with the reason set.
        if (!player)
            *why = QStringLiteral("%1 was built for another version of the game").arg(path);
        return player;
    }
    *why = QStringLiteral("no sound module at %1").arg(modules.join(QStringLiteral(" or ")));
    return nullptr;
}
