/*
 * Parses a value as a signed 32-bit integer: an optional sign, then a 0x, 0X or $ prefix for
 * hexadecimal, or decimal otherwise. Hexadecimal accepts any 32-bit pattern and a sign negates it
 * in two's complement. Decimal must fit the int32 range. Any other text, including empty text or a
 * bare prefix, gives nothing.
 */
#include "settings/profileint.h"

namespace {

int DigitValue(char c, int base) {
    // 99 is at least every base, so a character that is no digit returns -1.
    int value = 99;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The digits as a magnitude no greater than limit; nothing when they are not
// all digits of the base or the magnitude goes past the limit.
std::optional<std::uint64_t> Magnitude(std::string_view digits, int base, std::uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // Checking after every digit keeps the magnitude at or below a 32-bit limit, so magnitude
        // times 16 plus 15 can never overflow 64 bits.
        if (magnitude > limit)
            return std::nullopt;
    }
    return magnitude;
}

} // namespace

std::optional<std::int32_t> ParseProfileInt(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The sign comes before the prefix, so "-0x10" gives -16, while "0x-10" and "+-5" give
    // nothing.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$')) {
        base = 16;
        text.remove_prefix(1);
    }
    if (base == 16) {
        const auto pattern = Magnitude(text, 16, 0xFFFFFFFFu);
        if (!pattern)
            return std::nullopt;
        // Two's complement of the 32-bit pattern, without signed overflow.
        const std::uint32_t bits = static_cast<std::uint32_t>(*pattern);
        // "0xFFFFFFFF" gives -1, and "-0x1" turns 1 into the pattern 0xFFFFFFFF, also -1.
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    // The negative limit is one greater, so "-2147483648" parses while "2147483648" gives nothing.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto magnitude = Magnitude(text, 10, limit);
    if (!magnitude)
        return std::nullopt;
    // Negating in 64 bits avoids the overflow that negating 2147483648 as an int32 would cause.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(*magnitude))
                    : static_cast<std::int32_t>(*magnitude);
}
