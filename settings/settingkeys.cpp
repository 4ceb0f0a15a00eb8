#include "settings/settingkeys.h"

#include "settings/gamedata.h"

namespace {

// The names are taken as Latin-1, so entries should hold only such characters.
QString Section(const TKeyName &key) {
    return QLatin1String(key.section);
}

QString Key(const TKeyName &key) {
    return QLatin1String(key.key);
}

} // namespace

int ReadSetting(const TIntKey &key) {
    return ReadSettingInt(Section(key), Key(key), key.readDefault);
}

bool ReadSetting(const TFlagKey &key) {
    return ReadSettingBool(Section(key), Key(key), key.readDefault);
}

QString ReadSetting(const TTextKey &key) {
    return ReadSettingString(Section(key), Key(key), QString());
}

int ReadSetting(const TKeyName &key, int defaultValue) {
    return ReadSettingInt(Section(key), Key(key), defaultValue);
}

void WriteSetting(const TIntKey &key, int value) {
    WriteSettingInt(Section(key), Key(key), value);
}

void WriteSetting(const TFlagKey &key, bool value) {
    WriteSettingBool(Section(key), Key(key), value);
}

void WriteSetting(const TTextKey &key, const QString &value) {
    WriteSettingString(Section(key), Key(key), value);
}

void WriteSetting(const TKeyName &key, int value) {
    WriteSettingInt(Section(key), Key(key), value);
}
