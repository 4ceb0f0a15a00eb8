#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class SettingsFolder;

// One value as a step writes it; flags and numbers as their text ("1", "-5").
struct TKeyWrite {
    QString section, key, value;
};

// Opens the store, past its first run, on the folder's file and then gives
// the file exactly `start` (removes it when start is null), so that opening
// writes nothing of its own into it.
void OpenStoreOn(const SettingsFolder &folder, const QByteArray &start);

// The bytes a settings file holding `start` (no file when start is null)
// has after these writes made one at a time, each reading the file afresh
// and putting it back whole: what a step wrote before its writes were
// stored together. Uses a store of its own and leaves it closed.
QByteArray WrittenKeyByKey(const QByteArray &start, const QList<TKeyWrite> &writes);
