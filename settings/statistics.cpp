#include "settings/gamedata.h"
#include "settings/settingkeys.h"

#include <algorithm>
#include <limits>

std::int32_t StatGames = 0;
std::int32_t StatWins = 0;
std::int32_t StatScore = 0;

namespace {

// A total that wrapped round to a negative number would be plainly wrong, so
// it stops at the largest value instead (a hand-edited file may start near it).
std::int32_t SaturatingAdd(std::int32_t total, std::int64_t amount) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(total + amount, low, high));
}

} // namespace

void LoadStatistics() {
    StatGames = ReadSetting(Setting::Games);
    StatWins = ReadSetting(Setting::Wins);
    StatScore = ReadSetting(Setting::Score);
}

void RecordHandResult(int score) {
    StatGames = SaturatingAdd(StatGames, 1);
    if (score == 52)
        StatWins = SaturatingAdd(StatWins, 1);
    StatScore = SaturatingAdd(StatScore, score);
}

void SaveStatistics() {
    WriteSettingsTogether([] {
        WriteSetting(Setting::Games, StatGames);
        WriteSetting(Setting::Wins, StatWins);
        WriteSetting(Setting::Score, StatScore);
    });
}
