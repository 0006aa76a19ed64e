/*
 * Holds the built-in time limits and arena prices, and the arithmetic on them. A finish time
 * becomes points by counting the limits it meets, and a change in the point total becomes a list
 * of arenas by comparing it with the prices. None of the functions keep state, so they work for
 * any set of limits passed in.
 */
#include "economy/economy_settings.h"

#include <algorithm>
#include <cmath>

#include "foundation/globals.h"

namespace orb {

// Each row must fall from left to right, for one to five points. On level 1, 15 seconds meets 31,
// 24 and 18 but not 12, which makes 3 points.
const LevelTimes EconomySettings::timesForLevel{
    {1, {31, 24, 18, 12, 9}},        {2, {66, 52, 37, 25, 18}},      {3, {121, 91, 60, 35, 20}},
    {4, {113, 86, 58, 36, 22}},      {5, {166, 123, 81, 45, 24}},    {6, {199, 150, 100, 59, 34}},
    {7, {163, 126, 88, 57, 38}},     {8, {182, 139, 96, 60, 38}},    {9, {162, 127, 91, 62, 44}},
    {10, {146, 115, 83, 57, 41}},    {11, {176, 139, 101, 70, 51}},  {12, {147, 115, 83, 56, 40}},
    {13, {210, 164, 117, 78, 55}},   {14, {172, 133, 95, 62, 43}},   {15, {125, 100, 74, 53, 40}},
    {16, {149, 119, 90, 65, 50}},    {17, {173, 134, 96, 63, 44}},   {18, {187, 143, 99, 62, 40}},
    {19, {95, 75, 55, 38, 28}},      {20, {98, 79, 60, 44, 34}},     {21, {171, 132, 92, 60, 40}},
    {22, {160, 122, 84, 52, 33}},    {23, {205, 156, 107, 66, 42}},  {24, {170, 133, 95, 64, 45}},
    {25, {154, 123, 93, 67, 52}},    {26, {191, 149, 108, 73, 52}},  {27, {198, 153, 108, 71, 48}},
    {28, {196, 154, 112, 77, 56}},   {29, {296, 231, 166, 112, 79}}, {30, {294, 230, 167, 114, 82}},
    {31, {239, 184, 129, 83, 55}},   {32, {261, 200, 139, 88, 58}},  {33, {442, 340, 238, 153, 102}},
    {34, {434, 336, 238, 157, 108}}, {35, {276, 218, 159, 110, 81}}, {36, {329, 253, 177, 113, 75}},
    {37, {211, 162, 112, 71, 46}},   {38, {321, 247, 173, 111, 74}}, {39, {317, 246, 175, 116, 81}},
    {40, {477, 358, 238, 139, 79}},  {41, {319, 245, 170, 108, 71}}, {42, {204, 159, 114, 77, 54}},
    {43, {336, 260, 185, 122, 84}},  {44, {307, 238, 169, 112, 77}}, {45, {269, 208, 148, 97, 67}},
    {46, {362, 280, 199, 131, 90}},  {47, {336, 260, 185, 122, 84}}, {48, {374, 290, 206, 136, 94}},
    {49, {264, 205, 145, 96, 66}},   {50, {308, 239, 169, 112, 77}}, {51, {352, 273, 194, 128, 88}},
    {52, {286, 222, 158, 104, 72}},  {53, {242, 188, 133, 88, 61}},  {54, {220, 171, 121, 80, 55}},
};

// Total points needed, by arena number.
const std::map<int, int> EconomySettings::arenaUnlockValues{
    {1, 0}, {2, 15}, {3, 30}, {4, 60}, {5, 90}, {6, 120}, {7, 160}, {8, 190}, {9, 220}, {10, 250},
};

int EconomySettings::GetUnlockPointsForArena(int arenaNumber) {
    const auto found = arenaUnlockValues.find(arenaNumber);
    return found == arenaUnlockValues.end() ? -1 : found->second;
}

std::vector<int> EconomySettings::ArenasUnlockedBetween(int oldTotal, int newTotal) {
    std::vector<int> arenas;
    for (int arena = 1; arena <= Globals::arenaCount; ++arena) {
        const int needed = GetUnlockPointsForArena(arena);
        // The old total is excluded and the new one included, so an arena is reported once: 13 to
        // 30 opens arenas 2 and 3, and a later rise from 30 does not list 3 again. Prices of 0 or
        // -1 are not listed for an old total of 0 or more.
        if (oldTotal < needed && needed <= newTotal) arenas.push_back(arena);
    }
    return arenas;
}

bool AreValidPointTimes(const PointTimes& times) {
    return std::ssize(times) == EconomySettings::timesCountForEachLevel &&
           std::ranges::all_of(times, [](float limit) { return std::isfinite(limit) && limit > 0; }) &&
           std::ranges::adjacent_find(times, std::less_equal{}) == times.end();
}

int PointsForTime(const PointTimes& times, float seconds) {
    if (seconds == 0 || times.empty()) return -1;
    // Slower than every limit gives 0, which is a finish without points, unlike -1.
    return static_cast<int>(std::ranges::count_if(times, [&](float limit) { return seconds <= limit; }));
}

}  // namespace orb
