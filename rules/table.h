#pragma once

namespace rules {

// The table's shape and the codes a destination is given in.
inline constexpr int FAN_COUNT = 18;
inline constexpr int FOUNDATION_COUNT = 4;
inline constexpr int FAN_DEAL_SIZE = 3;
inline constexpr int FULL_FOUNDATION = 13;
// Destinations: 0 to 17 a fan, 20 to 23 a foundation, 25 nowhere.
inline constexpr int FIRST_FOUNDATION_DESTINATION = 20;
inline constexpr int NO_DESTINATION = 25;

constexpr int FoundationDestination(int foundation) {
    return FIRST_FOUNDATION_DESTINATION + foundation;
}
constexpr bool IsFoundationDestination(int destination) {
    return destination >= FIRST_FOUNDATION_DESTINATION &&
           destination < FIRST_FOUNDATION_DESTINATION + FOUNDATION_COUNT;
}

} // namespace rules
