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

// The file as it stands when the writes of one step began, and as those
// writes have changed it so far; only while WriteSettingsTogether runs.
struct PendingWrites {
    FileContent before;
    std::string text;
    bool written = false;
};
std::optional<PendingWrites> pending;

std::optional<std::string> ReadValue(const QString &section, const QString &key) {
    if (!settingsOpen)
        return std::nullopt;
    // A step's own reads see what it has written so far.
    const FileContent content =
        pending ? FileContent{FileContent::Read, pending->text, pending->before.encoding}
                : ReadFileContent(settingsPath);
    if (content.state != FileContent::Read)
        return std::nullopt;
    const auto value = FindIniValue(content.bytes, Utf8(section), Utf8(key));
    if (!value)
        return std::nullopt;
    return std::string(*value);
}

// Puts the file back whole when the text differs from what was read.
void Store(const FileContent &before, const std::string &updated) {
    // A file we cannot read cannot be rewritten without losing what it holds.
    if (before.state == FileContent::Unreadable)
        throw TSettingsError(settingsPath);
    if (before.state == FileContent::Read && updated == before.bytes)
        return;
    if (!ReplaceFile(settingsPath, EncodeFileText(updated, before.encoding)))
        throw TSettingsError(settingsPath);
}

// Changes the one value; outside a step, reads the file afresh and stores it
// at once.
void WriteValue(const QString &section, const QString &key, const std::string &value) {
    const std::string sectionName = Utf8(section), keyName = Utf8(key);
    if (!settingsOpen || !IsValidSectionName(sectionName) || !IsValidKeyName(keyName) ||
        !IsValidValue(value))
        throw TSettingsError(settingsPath);
    if (pending) {
        if (pending->before.state == FileContent::Unreadable)
            throw TSettingsError(settingsPath);
        pending->text = WithIniValue(pending->text, sectionName, keyName, value);
        pending->written = true;
        return;
    }
    const FileContent content = ReadFileContent(settingsPath);
    Store(content, WithIniValue(content.bytes, sectionName, keyName, value));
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
    WriteSettingsTogether([] {
        for (const TFirstRunValue &each : FirstRunValues)
            WriteSetting(each.name, each.value);
        if (desktop().screen().workArea.height() < 578)
            WriteSetting(Setting::CompressLayout, true);
    });
}

} // namespace

TSettingsError::TSettingsError(const QString &path)
    : std::runtime_error(Utf8(QStringLiteral("Unable to write to %1").arg(path))) {}

void OpenSettings() {
    OpenSettingsIn(ChooseSettingsFolder(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), MayWrite));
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

void WriteSettingsTogether(const std::function<void()> &writes) {
    if (pending) {
        // Joins the step around it; a failure takes back only its own writes.
        const std::string before = pending->text;
        const bool written = pending->written;
        try {
            writes();
        } catch (...) {
            pending->text = before;
            pending->written = written;
            throw;
        }
        return;
    }
    if (!settingsOpen) {
        writes();
        return;
    }
    FileContent before = ReadFileContent(settingsPath);
    std::string text = before.bytes;
    pending = PendingWrites{std::move(before), std::move(text), false};
    try {
        writes();
    } catch (...) {
        pending.reset();
        throw;
    }
    const PendingWrites done = std::move(*pending);
    pending.reset();
    if (done.written)
        Store(done.before, done.text);
}
