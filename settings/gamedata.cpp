#include "settings/gamedata.h"

#include "platform/desktop.h"
#include "settings/filecontent.h"
#include "settings/inifile.h"
#include "settings/profileint.h"
#include "settings/replacefile.h"
#include "settings/settingkeys.h"
#include "settings/settingsplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

QString settingsPath;
bool settingsOpen = false;

constexpr qsizetype kMaxTextLength = 2047;

std::string Utf8(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<std::string> ReadValue(const QString &section, const QString &key) {
    if (!settingsOpen)
        return std::nullopt;
    const FileContent content = ReadFileContent(settingsPath);
    if (content.state != FileContent::Read)
        return std::nullopt;
    const auto value = FindIniValue(content.bytes, Utf8(section), Utf8(key));
    if (!value)
        return std::nullopt;
    return std::string(*value);
}

// Reads the file afresh, changes the one value and puts the file back whole.
void WriteValue(const QString &section, const QString &key, const std::string &value) {
    const std::string sectionName = Utf8(section), keyName = Utf8(key);
    if (!settingsOpen || !IsValidSectionName(sectionName) || !IsValidKeyName(keyName) ||
        !IsValidValue(value))
        throw TSettingsError(settingsPath);
    const FileContent content = ReadFileContent(settingsPath);
    // A file we cannot read cannot be rewritten without losing what it holds.
    if (content.state == FileContent::Unreadable)
        throw TSettingsError(settingsPath);
    const std::string updated = WithIniValue(content.bytes, sectionName, keyName, value);
    if (content.state == FileContent::Read && updated == content.bytes)
        return;
    if (!ReplaceFile(settingsPath, EncodeFileText(updated, content.encoding)))
        throw TSettingsError(settingsPath);
}

QString DecodeText(const std::string &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError())
        text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (text.size() > kMaxTextLength) {
        // Never leave half of a surrogate pair at the end.
        text.truncate(text.at(kMaxTextLength - 1).isHighSurrogate() ? kMaxTextLength - 1
                                                                    : kMaxTextLength);
    }
    return text;
}

// A fresh file, or one whose Init is not true, gets the first-run values.
void RunFirstRun() {
    if (ReadSetting(Setting::Init))
        return;
    for (const TFirstRunValue &each : FirstRunValues)
        WriteSetting(each.name, each.value);
    if (desktop().screen().workArea.height() < 578)
        WriteSetting(Setting::CompressLayout, true);
}

} // namespace

TSettingsError::TSettingsError(const QString &path)
    : std::runtime_error(Utf8(QStringLiteral("Unable to write to %1").arg(path))) {}

void OpenSettings() {
    OpenSettingsIn(
        ChooseSettingsFolder(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                             MayWrite));
}

void OpenSettingsIn(const QString &folder) {
    settingsPath = QDir::cleanPath(QDir(folder).absoluteFilePath(QStringLiteral("Corvale.ini")));
    settingsOpen = true;
    RemoveStaleReplacements(settingsPath);
    // There is no registry on this platform, so no per-user key is opened in
    // its place: nothing ever read or wrote one.
    RunFirstRun();
}

void CloseSettings() {
    settingsOpen = false;
}

QString SettingsFilePath() {
    return settingsPath;
}

int ReadSettingInt(const QString &section, const QString &key, int defaultValue) {
    const auto text = ReadValue(section, key);
    if (!text)
        return defaultValue;
    return ParseProfileInt(*text).value_or(defaultValue);
}

bool ReadSettingBool(const QString &section, const QString &key, bool defaultValue) {
    return ReadSettingInt(section, key, defaultValue ? 1 : 0) != 0;
}

QString ReadSettingString(const QString &section, const QString &key, const QString &defaultValue) {
    const auto text = ReadValue(section, key);
    return text ? DecodeText(*text) : defaultValue;
}

void WriteSettingInt(const QString &section, const QString &key, int value) {
    WriteValue(section, key, std::to_string(value));
}

void WriteSettingBool(const QString &section, const QString &key, bool value) {
    WriteValue(section, key, value ? "1" : "0");
}

void WriteSettingString(const QString &section, const QString &key, const QString &value) {
    WriteValue(section, key, Utf8(value));
}
