#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>

// The settings and statistics file "Corvale.ini" beside the executable.
// Nothing is kept in memory but the statistics: every read asks the file and
// every write goes straight to it, so two copies of the game share it.
//
// Reads never fail: a missing file, section or key, or a value that does not
// parse, gives the caller's default. A refused write throws TSettingsError;
// the value is not stored, the old file is left whole and the store stays
// usable. Callers catch it where the event handler ends and show it.

// "Unable to write to <full path of the file>".
class TSettingsError : public std::runtime_error {
public:
    explicit TSettingsError(const QString &path);
};

// Opens the store on "Corvale.ini" in the folder of the running executable,
// or in the user's configuration folder when the program's folder cannot
// take it (settingsplace.h), and runs the first-run step. Throws
// TSettingsError when a first-run write is refused; the store is open all
// the same.
void OpenSettings();
// The same, on "Corvale.ini" in the given folder.
void OpenSettingsIn(const QString &folder);
// Reads give defaults and writes are refused from here on.
void CloseSettings();
// The full path of the file, also after CloseSettings; empty before the first open.
QString SettingsFilePath();

int ReadSettingInt(const QString &section, const QString &key, int defaultValue);
// Read as an integer with the default 1 or 0; any non-zero integer is true.
bool ReadSettingBool(const QString &section, const QString &key, bool defaultValue);
// At most 2047 characters. Files are UTF-8; one that is not (written under
// another code page) is read as Latin-1 rather than mangled.
QString ReadSettingString(const QString &section, const QString &key, const QString &defaultValue);

// Each throws TSettingsError when the file cannot be written, and also for a
// name or value the file cannot hold (a line break or NUL in it, say), which
// would otherwise read back as something else or break the lines around it.
void WriteSettingInt(const QString &section, const QString &key, int value);
void WriteSettingBool(const QString &section, const QString &key, bool value);
void WriteSettingString(const QString &section, const QString &key, const QString &value);

// Runs the writes of one step (the first run, the Options dialog's OK, saving
// the statistics) and puts the file back once for all of them, with the same
// bytes as writing them one by one would give. Reads made meanwhile see the
// new values. When a write throws, none of the step's writes is stored and
// the error goes on to the caller; so does a refused store at the end. A
// step inside another joins it and is stored with it.
void WriteSettingsTogether(const std::function<void()> &writes);

// The lifetime statistics, zero until LoadStatistics.
extern std::int32_t StatGames, StatWins, StatScore;

void LoadStatistics();
// Counts one hand; a score of 52 is a win. The counters stop at the largest
// 32-bit value rather than wrap to a negative total.
void RecordHandResult(int score);
// Writes Games, Wins and Score to section Stats, in that order.
void SaveStatistics();
