#pragma once

#include <optional>
#include <string>
#include <string_view>

// The settings file is UTF-8, but another program may have saved it as
// UTF-16 with a byte order mark. Such a file is read and written as UTF-16,
// so neither its old values nor its encoding are lost.
//
// Standard C++ only, so the fuzzer can build it on its own.

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string utf8; // without the UTF-16 byte order mark
};

// The file's bytes as UTF-8 text. UTF-8 files (anything without a UTF-16 byte
// order mark) come back as they are; nothing when UTF-16 text is broken (an
// odd number of bytes, a surrogate without its partner).
std::optional<DecodedText> DecodeFileText(std::string_view bytes);

// The bytes to store for text read with that encoding, the byte order mark in
// front for UTF-16. Bytes that are not UTF-8 become U+FFFD there.
std::string EncodeFileText(std::string_view utf8, TextEncoding encoding);
