#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Integer values of the settings file. Written as signed decimal; read as
// decimal or as hexadecimal after "0x", "0X" or "$", with an optional sign
// in front ("-12", "+0x1F", "-$10").
//
// Decimal text must fit in 32 bits: "99999999999" is not a number here, so the
// reader's default applies rather than some wrapped-around value. Hexadecimal
// text names a 32-bit pattern, as colour words are written by hand, so
// "0xFFFFFFFF" is -1 and "0x80000005" is negative; more than 32 bits is not a
// number. Anything else (blanks inside, trailing letters, a bare prefix) is
// not a number either.
std::optional<std::int32_t> ParseProfileInt(std::string_view text);
