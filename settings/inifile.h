#pragma once

#include <optional>
#include <string>
#include <string_view>

// The settings file's text, read and edited in place. It may have been written
// by another copy of the game or by hand, so everything the game does not
// touch (comments, blanks, line endings, the case of names, unknown keys) is
// kept byte for byte.
//
// The rules:
// - lines end at LF; a CR before it, and blanks (space, tab, VT, FF) around
//   names and values, are not part of them; a UTF-8 byte order mark at the very
//   start is skipped;
// - "[name]" opens a section (the name runs to the first "]"); "key=value"
//   holds a value (the key runs to the first "="); lines starting with ";" or
//   "#" are comments; any other line is ignored;
// - one pair of matching double or single quotes around a whole value is
//   taken off, so a value can keep blanks at its ends; a lone quote stays;
// - names are matched without regard to ASCII case; the first section of a
//   name and the first key of a name within it are the ones that count;
// - a line holding a NUL is damaged: it is found by its name with the NUL
//   left out, reads as missing, and a write replaces it whole.
//
// Standard C++ only, so the fuzzer can build it on its own.

// True for a name the file can hold so that it reads back the same: not empty,
// no line break or NUL, no blank at either end, and not starting a comment or
// a section. A key may not hold "=", a section not "]".
bool IsValidSectionName(std::string_view name);
bool IsValidKeyName(std::string_view name);
// Values may hold anything but a line break or NUL.
bool IsValidValue(std::string_view value);

// The value of key in section, without the blanks around it and then without
// its quotes; nothing when the section or the key is missing or its line is
// damaged.
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key);

// The text with key set to value in section, every other byte kept. An
// existing key has only its value replaced; a new key goes after the last key
// of its section; a new section goes at the end of the text. New lines end as
// the text's first line does (CRLF or LF). A value that a read would change
// (blanks at its ends, quotes around it) is written in double quotes, so it
// reads back as given. Names and value must be valid.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);
