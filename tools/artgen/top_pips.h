#pragma once

#include <array>
#include <vector>

namespace artgen {

struct PictureSpot {
    int x;
    int y;
};

// Where the pips of the top face stand in the 64 x 64 plain picture, for the
// faces 1 to 6. The artwork test looks for them there too.
inline const std::array<std::vector<PictureSpot>, 7> TopPipSpots { {
    {},
    { { 31, 17 } },
    { { 31, 9 }, { 31, 26 } },
    { { 16, 17 }, { 31, 17 }, { 46, 18 } },
    { { 32, 8 }, { 19, 17 }, { 43, 17 }, { 30, 27 } },
    { { 31, 8 }, { 18, 17 }, { 31, 17 }, { 44, 18 }, { 31, 28 } },
    { { 15, 21 }, { 26, 13 }, { 36, 6 }, { 26, 31 }, { 37, 23 }, { 47, 15 } },
} };

}
