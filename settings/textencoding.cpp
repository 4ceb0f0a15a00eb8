/*
 * Converts settings-file bytes to UTF-8 text and back, keeping a UTF-16 file's byte order.
 * DecodeFileText detects the byte order mark and turns UTF-16 units, pairing surrogates, into
 * UTF-8 through AppendUtf8. EncodeFileText walks the UTF-8 with NextCodePoint and emits units
 * through AppendUnit, splitting code points above U+FFFF into pairs. Text without a UTF-16 mark
 * passes through untouched both ways.
 */
#include "settings/textencoding.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Picks one to four bytes by range, for example U+00E9 gives 0xC0|0x03 and 0x80|0x29, that is C3
// A9.
void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The high byte goes first for big-endian and the low byte first otherwise, so 0xFEFF gives FE FF
// or FF FE.
void AppendUnit(std::string &out, std::uint16_t unit, bool bigEndian) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

// One code point from UTF-8 at text[at], moving at past it; a byte that
// starts no valid sequence gives U+FFFD and moves on by one.
char32_t NextCodePoint(std::string_view text, std::size_t &at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // C0, C1 and the continuation bytes 80 to BF get length 0.
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                         : lead >= 0xE0                 ? 3
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                                                        : 0;
    // A failure consumes one byte only, so the bytes after it are tried as a fresh sequence.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    // The lead keeps 7 minus length payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values past U+10FFFF and surrogates,
    // none of which UTF-8 may carry.
    const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < lowest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return c;
}

} // namespace

std::optional<DecodedText> DecodeFileText(std::string_view bytes) {
    DecodedText decoded;
    // Only these two marks switch to UTF-16; a UTF-8 mark simply stays in the text.
    const bool little = bytes.starts_with("\xFF\xFE"), big = bytes.starts_with("\xFE\xFF");
    if (!little && !big) {
        decoded.utf8.assign(bytes);
        return decoded;
    }
    decoded.encoding = little ? TextEncoding::Utf16LittleEndian : TextEncoding::Utf16BigEndian;
    bytes.remove_prefix(2);
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return little ? first | (second << 8) : (first << 8) | second;
    };
    decoded.utf8.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = unit(i);
        // A low surrogate without a high one before it is broken, as is a high one without a low
        // one after it.
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == units || unit(i + 1) < 0xDC00 || unit(i + 1) > 0xDFFF)
                return std::nullopt;
            // For example D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; ++i consumes the
            // second unit.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
        }
        AppendUtf8(decoded.utf8, c);
    }
    return decoded;
}

std::string EncodeFileText(std::string_view utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return std::string(utf8);
    const bool big = encoding == TextEncoding::Utf16BigEndian;
    std::string out;
    out.reserve(2 * utf8.size() + 2);
    // The mark comes first, in the chosen order, so DecodeFileText recognises the file again.
    AppendUnit(out, 0xFEFF, big);
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, at);
        if (c < 0x10000) {
            AppendUnit(out, static_cast<std::uint16_t>(c), big);
        } else {
            // For 0x1F600, 0xF600 >> 10 = 0x3D gives D83D and 0xF600 & 0x3FF = 0x200 gives DE00.
            AppendUnit(out, static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)), big);
            AppendUnit(out, static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)), big);
        }
    }
    return out;
}
