/*
 * Builds the ranking greedily: each ranked cell adds a Gaussian bump to a crowding map over its
 * wrapped 11 x 11 neighbourhood, and each step picks the least crowded unranked cell.
 */
#include "bluenoise.h"

#include <cmath>
#include <random>

std::vector<int> BlueNoiseRanks(int width, int height, quint32 seed) {
    const int cells = width * height;
    constexpr int Reach = 5;
    constexpr double Sigma = 1.6;
    std::vector<double> crowding(std::size_t(cells), 0.0);
    // A whisper of randomness decides between equally empty cells.
    std::mt19937 random(seed);
    // These offsets are far smaller than any bump within reach, so they only settle ties.
    std::uniform_real_distribution<double> whisper(0.0, 1e-6);
    for (double &value : crowding)
        value = whisper(random);

    std::vector<int> ranks(std::size_t(cells), -1);
    for (int rank = 0; rank < cells; ++rank) {
        int emptiest = -1;
        for (int cell = 0; cell < cells; ++cell)
            if (ranks[cell] < 0 && (emptiest < 0 || crowding[cell] < crowding[emptiest]))
                emptiest = cell;
        ranks[emptiest] = rank;
        const int cx = emptiest % width;
        const int cy = emptiest / width;
        for (int dy = -Reach; dy <= Reach; ++dy) {
            for (int dx = -Reach; dx <= Reach; ++dx) {
                // The double modulo wraps negative offsets: cx 0, dx -3 and width 69 give x 66.
                const int x = ((cx + dx) % width + width) % width;
                const int y = ((cy + dy) % height + height) % height;
                crowding[std::size_t(y * width + x)] +=
                    std::exp(-(dx * dx + dy * dy) / (2 * Sigma * Sigma));
            }
        }
    }
    return ranks;
}
