#pragma once

#include <QString>

// Every key of the settings file with the default its readers pass, in one
// place, so a default cannot drift apart between the sites that read it.
// Reads and writes go through these entries rather than spelled-out names.

struct TKeyName {
    const char *section;
    const char *key;
};

// A key whose readers all pass the same default.
template <typename T> struct TSettingKey : TKeyName { T readDefault; };

using TIntKey = TSettingKey<int>;
using TFlagKey = TSettingKey<bool>;
// Text keys read as empty when missing.
struct TTextKey : TKeyName {};

namespace Setting {

inline constexpr TFlagKey Init{{"Main", "Init"}, false};
// The window's place; Top and Left default to centring a window of the Height
// and Width read, so their readers compute the default.
inline constexpr TIntKey Height{{"Main", "Height"}, 584};
inline constexpr TIntKey Width{{"Main", "Width"}, 700};
inline constexpr TKeyName Top{"Main", "Top"};
inline constexpr TKeyName Left{"Main", "Left"};
inline constexpr TIntKey State{{"Main", "State"}, 0};

inline constexpr TIntKey BGColor{{"Options", "BGColor"}, 0x66B022};
inline constexpr TIntKey BackgroundType{{"Options", "BackgroundType"}, 0};
inline constexpr TIntKey ImageNum{{"Options", "ImageNum"}, 0};
inline constexpr TTextKey Bitmap{{"Options", "Bitmap"}};
inline constexpr TIntKey GradientDir{{"Options", "GradientDir"}, 0};
// The read defaults of the two gradient colours are the first-run values
// swapped; both are as the file format has always had them.
inline constexpr TIntKey GradientStart{{"Options", "GradientStart"}, 0xFF0000};
inline constexpr TIntKey GradientEnd{{"Options", "GradientEnd"}, 0x800000};
inline constexpr TFlagKey GradientQuality{{"Options", "GradientQuality"}, true};
inline constexpr TFlagKey CompressLayout{{"Options", "CompressLayout"}, false};
inline constexpr TFlagKey ShowStatusBar{{"Options", "ShowStatusBar"}, true};
inline constexpr TFlagKey ConfirmationsEnabled{{"Options", "ConfirmationsEnabled"}, true};
inline constexpr TFlagKey AutoFoundAces{{"Options", "AutoFoundAces"}, true};
inline constexpr TFlagKey AutoMove{{"Options", "AutoMove"}, false};
inline constexpr TFlagKey SoundEnabled{{"Options", "SoundEnabled"}, true};
// Written by the About box's typed commands, read by nothing.
inline constexpr TKeyName PlayNice{"Options", "PlayNice"};

inline constexpr TIntKey Games{{"Stats", "Games"}, 0};
inline constexpr TIntKey Wins{{"Stats", "Wins"}, 0};
inline constexpr TIntKey Score{{"Stats", "Score"}, 0};

} // namespace Setting

// What a fresh file gets, in this order (flags as 1). CompressLayout is left
// out: it is written only on a low desktop.
struct TFirstRunValue {
    TKeyName name;
    int value;
};
inline constexpr TFirstRunValue FirstRunValues[] = {
    {Setting::Init, 1},
    {Setting::BGColor, Setting::BGColor.readDefault},
    {Setting::BackgroundType, 1},
    {Setting::ImageNum, 1},
    {Setting::GradientDir, 1},
    {Setting::GradientStart, 0x800000},
    {Setting::GradientEnd, 0xFF0000},
    {Setting::GradientQuality, 1},
};

int ReadSetting(const TIntKey &key);
bool ReadSetting(const TFlagKey &key);
QString ReadSetting(const TTextKey &key);
// For keys whose default the reader computes.
int ReadSetting(const TKeyName &key, int defaultValue);

void WriteSetting(const TIntKey &key, int value);
void WriteSetting(const TFlagKey &key, bool value);
void WriteSetting(const TTextKey &key, const QString &value);
void WriteSetting(const TKeyName &key, int value);
