#pragma once

#include <QString>

#include <functional>

// Where "Corvale.ini" lives. A copy of the program in a folder of its own
// keeps the file beside it (portable use); an installed copy, whose folder an
// ordinary user cannot write, keeps it in that user's configuration folder.

// Answers whether this process may create or replace files at a path: a
// folder (for a new file beside it) or an existing file.
using WritableCheck = std::function<bool(const QString &path)>;

// The folder chosen for the file: programFolder when it is writable or a
// writable Corvale.ini is already there, otherwise userFolder, which is made
// when missing (when it cannot be, the first write reports the file's path).
QString ChooseSettingsFolder(const QString &programFolder, const QString &userFolder,
                             const WritableCheck &mayWrite);

// The process's own permissions; a file with no write bit at all counts as
// read-only even for a process that could override that, as its owner asked.
bool MayWrite(const QString &path);
