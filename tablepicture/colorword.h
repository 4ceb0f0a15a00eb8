#pragma once

#include <QColor>

#include <cstdint>

// Colours are stored as 32-bit words: red in the low byte, green in the
// second, blue in the third. A high byte of 0x80 names a system colour.
inline constexpr std::uint32_t clBtnFace = 0x8000000Fu;

// The word's red, green and blue, with system colours resolved first.
QColor ColorFromWord(std::uint32_t word);
std::uint32_t WordFromColor(const QColor &color);
