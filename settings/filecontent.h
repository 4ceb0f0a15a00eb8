#pragma once

#include "settings/textencoding.h"

#include <QString>

#include <string>

// The whole settings file as UTF-8 text, as it stands on disk.
struct FileContent {
    enum State {
        Missing,    // no such file: reads give defaults, a write creates it
        Read,       // bytes holds the file
        Unreadable, // there, but not a file we can read (or broken UTF-16 text): reads
                    // give defaults, writes are refused
    };
    State state = Missing;
    std::string bytes;                          // UTF-8 whatever the file's encoding
    TextEncoding encoding = TextEncoding::Utf8; // how a rewrite must store it
};

// Larger files are not settings files; reading one would only stall the game.
constexpr qint64 kMaxSettingsFileSize = 64 * 1024 * 1024;

// Never blocks: a folder, a pipe or a device in the file's place is Unreadable.
FileContent ReadFileContent(const QString &path);
