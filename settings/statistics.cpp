#include "settings/gamedata.h"

#include <algorithm>
#include <limits>

std::int32_t StatGames = 0;
std::int32_t StatWins = 0;
std::int32_t StatScore = 0;

namespace {

const QString kStats = QStringLiteral("Stats");

// A total that wrapped round to a negative number would be plainly wrong, so
// it stops at the largest value instead (a hand-edited file may start near it).
std::int32_t SaturatingAdd(std::int32_t total, std::int64_t amount) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(total + amount, low, high));
}

} // namespace

void LoadStatistics() {
    StatGames = ReadSettingInt(kStats, QStringLiteral("Games"), 0);
    StatWins = ReadSettingInt(kStats, QStringLiteral("Wins"), 0);
    StatScore = ReadSettingInt(kStats, QStringLiteral("Score"), 0);
}

void RecordHandResult(int score) {
    StatGames = SaturatingAdd(StatGames, 1);
    if (score == 52)
        StatWins = SaturatingAdd(StatWins, 1);
    StatScore = SaturatingAdd(StatScore, score);
}

void SaveStatistics() {
    WriteSettingInt(kStats, QStringLiteral("Games"), StatGames);
    WriteSettingInt(kStats, QStringLiteral("Wins"), StatWins);
    WriteSettingInt(kStats, QStringLiteral("Score"), StatScore);
}
