/*
 * Converts between stored colour words and QColor, reading system colours from the application
 * palette on each call so they follow its current colours.
 */
#include "tablepicture/colorword.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor SystemColor(std::uint32_t index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x05: // window background
        return palette.color(QPalette::Base);
    case 0x08: // window text
    case 0x12: // button text
        return palette.color(QPalette::ButtonText);
    case 0x0D: // highlight
        return palette.color(QPalette::Highlight);
    case 0x10: // button shadow
        return palette.color(QPalette::Dark);
    case 0x14: // button highlight
        return palette.color(QPalette::Light);
    default: // button face and everything without a closer match
        return palette.color(QPalette::Button);
    }
}

} // namespace

QColor ColorFromWord(std::uint32_t word) {
    // Only a high byte of 0x80 means a system colour, picked by the low byte; clBtnFace falls to
    // the button face. Otherwise 0x00336699 gives red 0x99, green 0x66, blue 0x33.
    if ((word >> 24) == 0x80)
        return SystemColor(word & 0xFFu);
    return QColor(static_cast<int>(word & 0xFFu), static_cast<int>((word >> 8) & 0xFFu),
                  static_cast<int>((word >> 16) & 0xFFu));
}

// The high byte stays 0, so a system colour comes back as a plain colour.
std::uint32_t WordFromColor(const QColor &color) {
    return static_cast<std::uint32_t>(color.red()) |
           static_cast<std::uint32_t>(color.green()) << 8 |
           static_cast<std::uint32_t>(color.blue()) << 16;
}
