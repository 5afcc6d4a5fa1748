#pragma once

#include "vec3.h"

#include <array>
#include <vector>

namespace artgen {

// A pip centre in the coordinates of its face, both running from -1 to 1.
struct Pip {
    double u = 0;
    double v = 0;
};

// How a point of the die's surface is coloured by the pips: `ink` is the
// share of black paint, `hollow` how much the sloping rim of the pip darkens
// the surface there.
struct PipCover {
    double ink = 0;
    double hollow = 0;
};

// The numbers on the six faces of a die and where their pips lie, in the
// die's own axes: +Y is the face on top, +Z the side facing the viewer's lower
// left and +X the side facing the lower right. Opposite faces add up to seven
// and the three faces around the front corner read 1-2-3 counter-clockwise,
// as on a real die.
class DieFaces {
public:
    static constexpr double PipRadius = 0.155;

    DieFaces(int top, std::vector<Pip> topPips);

    PipCover pipCover(Vec3 surfacePoint) const;

private:
    // Indexed by axis (0 x, 1 y, 2 z), then by side (0 negative, 1 positive).
    std::array<std::array<std::vector<Pip>, 2>, 3> m_pips;
};

}
