/*
 * Prepares settings files for tests that compare writes made one key at a time with what the store
 * produces.
 */
#include "keybykey.h"

#include "settingsfolder.h"

#include "settings/gamedata.h"

#include <QFile>

void OpenStoreOn(const SettingsFolder &folder, const QByteArray &start) {
    // Opening a file that already has Init=1 puts the store past its first run. Only after that is
    // the file replaced by start or removed.
    folder.write("[Main]\nInit=1\n");
    OpenSettingsIn(folder.path());
    if (start.isNull())
        QFile::remove(folder.filePath());
    else
        folder.write(start);
}

QByteArray WrittenKeyByKey(const QByteArray &start, const QList<TKeyWrite> &writes) {
    SettingsFolder folder;
    OpenStoreOn(folder, start);
    for (const TKeyWrite &each : writes)
        WriteSettingString(each.section, each.key, each.value);
    // The store is left closed, and the bytes read back are empty when no file exists.
    CloseSettings();
    return folder.read();
}
