#include "settings/inifile.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A name in the file is compared with any NUL in it left out, so a damaged
// line is still found as the key it was. A name asked for never holds one.
bool SameName(std::string_view inFile, std::string_view wanted) {
    std::size_t at = 0;
    for (const char c : inFile) {
        if (c == '\0')
            continue;
        if (at == wanted.size() || FoldCase(c) != FoldCase(wanted[at]))
            return false;
        ++at;
    }
    return at == wanted.size();
}

bool HasLineBreakOrNul(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool HasBlankAtAnEnd(std::string_view s) {
    return IsBlank(s.front()) || IsBlank(s.back());
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// One pair of matching quotes around the whole value is not part of it, so a
// value can keep blanks at its ends.
bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back();
}

// Offsets of [begin, end) with the blanks at both ends left out.
void TrimSpan(std::string_view text, std::size_t &begin, std::size_t &end) {
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
}

struct Line {
    enum Kind { Other, Section, Key };
    Kind kind = Other;
    std::size_t next = 0;                     // where the following line starts
    bool endsWithLf = false;                  // false only for a last line without a line break
    bool blank = false;                       // nothing but blanks
    bool damaged = false;                     // holds a NUL: its value cannot be read
    std::size_t begin = 0, end = 0;           // the trimmed line, offsets into the text
    std::string_view name;                    // the section or key name, trimmed
    std::size_t valueBegin = 0, valueEnd = 0; // the trimmed value, offsets into the text
};

Line ParseLine(std::string_view text, std::size_t begin) {
    Line line;
    const std::size_t lf = text.find('\n', begin);
    std::size_t end = lf == std::string_view::npos ? text.size() : lf;
    line.endsWithLf = lf != std::string_view::npos;
    line.next = line.endsWithLf ? lf + 1 : text.size();
    TrimSpan(text, begin, end);
    line.blank = begin == end;
    line.begin = begin;
    line.end = end;
    if (line.blank)
        return line;
    const std::string_view content = text.substr(begin, end - begin);
    line.damaged = content.find('\0') != std::string_view::npos;
    if (content.front() == '[') {
        const std::size_t close = content.find(']');
        if (close == std::string_view::npos)
            return line;
        std::size_t nameBegin = begin + 1, nameEnd = begin + close;
        TrimSpan(text, nameBegin, nameEnd);
        line.kind = Line::Section;
        line.name = text.substr(nameBegin, nameEnd - nameBegin);
        return line;
    }
    if (content.front() == ';' || content.front() == '#')
        return line;
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return line;
    std::size_t keyBegin = begin, keyEnd = begin + equals;
    TrimSpan(text, keyBegin, keyEnd);
    if (keyBegin == keyEnd)
        return line;
    line.kind = Line::Key;
    line.name = text.substr(keyBegin, keyEnd - keyBegin);
    line.valueBegin = begin + equals + 1;
    line.valueEnd = end;
    TrimSpan(text, line.valueBegin, line.valueEnd);
    return line;
}

std::size_t FirstLine(std::string_view text) {
    return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

std::string_view LineEnding(std::string_view text) {
    const std::size_t lf = text.find('\n');
    return lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
}

// Where a key's line was found, or where a new one would go.
struct Place {
    bool sectionFound = false;
    bool keyFound = false;
    Line keyLine;                  // when keyFound
    std::size_t insertAt = 0;      // after the section's last key, or its header
    bool insertNeedsBreak = false; // that line ends the text without a line break
    bool lastLineBlank = true;     // of the whole text, for a new section
};

Place Locate(std::string_view text, std::string_view section, std::string_view key) {
    Place place;
    bool inSection = false;
    for (std::size_t at = FirstLine(text); at < text.size();) {
        const Line line = ParseLine(text, at);
        place.lastLineBlank = line.blank;
        at = line.next;
        if (line.kind == Line::Section) {
            if (inSection)
                return place; // only the first section of that name counts
            if (SameName(line.name, section)) {
                inSection = place.sectionFound = true;
                place.insertAt = line.next;
                place.insertNeedsBreak = !line.endsWithLf;
            }
        } else if (line.kind == Line::Key && inSection) {
            if (SameName(line.name, key)) {
                place.keyFound = true;
                place.keyLine = line;
                return place;
            }
            place.insertAt = line.next;
            place.insertNeedsBreak = !line.endsWithLf;
        }
    }
    return place;
}

} // namespace

bool IsValidSectionName(std::string_view name) {
    return !name.empty() && !HasLineBreakOrNul(name) && !HasBlankAtAnEnd(name) &&
           name.find(']') == std::string_view::npos;
}

bool IsValidKeyName(std::string_view name) {
    return !name.empty() && !HasLineBreakOrNul(name) && !HasBlankAtAnEnd(name) &&
           name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '#' &&
           name.front() != '[';
}

bool IsValidValue(std::string_view value) {
    return !HasLineBreakOrNul(value);
}

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key) {
    const Place place = Locate(text, section, key);
    if (!place.keyFound || place.keyLine.damaged)
        return std::nullopt;
    const std::string_view value =
        text.substr(place.keyLine.valueBegin, place.keyLine.valueEnd - place.keyLine.valueBegin);
    return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
    // Quoted where a read would otherwise take off blanks or quotes, so the
    // value reads back as it was given.
    std::string quoted;
    if (!value.empty() && (HasBlankAtAnEnd(value) || IsQuoted(value))) {
        quoted.append("\"").append(value).append("\"");
        value = quoted;
    }
    const Place place = Locate(text, section, key);
    const std::string_view eol = LineEnding(text);
    std::string result;
    result.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    if (place.keyFound && place.keyLine.damaged) {
        // The whole line is replaced: keeping its damaged name or value
        // would leave it unreadable, and adding another would make two.
        result.append(text.substr(0, place.keyLine.begin));
        result.append(key).append("=").append(value);
        result.append(text.substr(place.keyLine.end));
        return result;
    }
    if (place.keyFound) {
        result.append(text.substr(0, place.keyLine.valueBegin));
        result.append(value);
        result.append(text.substr(place.keyLine.valueEnd));
        return result;
    }
    if (place.sectionFound) {
        result.append(text.substr(0, place.insertAt));
        if (place.insertNeedsBreak)
            result.append(eol);
        result.append(key).append("=").append(value).append(eol);
        result.append(text.substr(place.insertAt));
        return result;
    }
    result.append(text);
    if (text.size() > FirstLine(text)) {
        if (text.back() != '\n')
            result.append(eol);
        if (!place.lastLineBlank)
            result.append(eol); // a blank line between sections
    }
    result.append("[").append(section).append("]").append(eol);
    result.append(key).append("=").append(value).append(eol);
    return result;
}
