#pragma once

#include <QString>

#include <string_view>

// Replaces the file at path with content, or leaves it exactly as it was.
// The content goes to a new file in the same folder, reaches the disk, and
// is then renamed over the old one, so a crash or power cut at any moment
// leaves either the whole old file or the whole new one, never a torn one.
// A symbolic link is followed, so the link itself stays in place.
//
// A writable file in a folder that refuses new files is rewritten in place
// instead, the one way to keep it up to date there.
//
// Refused (false) when neither way works, when something
// other than a plain file is in the way, and when the existing file is
// read-only: with no write permission for anyone it is left alone even when
// the process could override that (as root can), as its owner asked.
bool ReplaceFile(const QString &path, std::string_view content);

// Removes the new files that ReplaceFile calls cut short (the process killed
// between creating one and the rename) left beside path. Only names of its
// own pattern, only plain files owned by this user, and only those older than
// a few seconds, so a copy of the game in the middle of a write keeps its own.
void RemoveStaleReplacements(const QString &path);
