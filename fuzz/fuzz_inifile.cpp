// libFuzzer target for the settings file's reader and editor.
//
// Input: up to five lines naming a section, a key, a value to write and a
// second section and key to watch, then the file's text. The target checks
// that reading never leaves the text, that integers read back as written,
// that a write stores its value, changes no other key and is stable, and
// that text decoded from UTF-16 is stored back byte for byte.

#include "settings/inifile.h"
#include "settings/profileint.h"
#include "settings/textencoding.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

std::string_view NextLine(std::string_view &input) {
    const std::size_t lf = input.find('\n');
    const std::string_view line = input.substr(0, lf);
    input.remove_prefix(lf == std::string_view::npos ? input.size() : lf + 1);
    return line;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

void CheckRead(std::string_view text, std::string_view section, std::string_view key) {
    const auto value = FindIniValue(text, section, key);
    if (!value)
        return;
    Check(value->data() >= text.data() &&
          value->data() + value->size() <= text.data() + text.size());
    Check(value->find('\n') == std::string_view::npos);
    if (const auto number = ParseProfileInt(*value))
        Check(ParseProfileInt(std::to_string(*number)) == number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::string_view section = NextLine(input), key = NextLine(input);
    const std::string_view value = NextLine(input);
    const std::string_view otherSection = NextLine(input), otherKey = NextLine(input);
    const std::string_view text = input;

    CheckRead(text, section, key);
    CheckRead(text, otherSection, otherKey);
    ParseProfileInt(value);
    if (const auto decoded = DecodeFileText(text))
        Check(EncodeFileText(decoded->utf8, decoded->encoding) == text);

    if (!IsValidSectionName(section) || !IsValidKeyName(key) || !IsValidValue(value))
        return 0;
    const std::string written = WithIniValue(text, section, key, value);
    Check(FindIniValue(written, section, key) == value);
    Check(written.size() <= text.size() + section.size() + key.size() + value.size() + 14);
    Check(WithIniValue(written, section, key, value) == written);
    if (!(SameName(section, otherSection) && SameName(key, otherKey)))
        Check(FindIniValue(written, otherSection, otherKey) ==
              FindIniValue(text, otherSection, otherKey));
    return 0;
}
