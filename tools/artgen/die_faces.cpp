/*
 * Works out how the pips colour each point of a die's surface. The constructor fills the pip lists
 * of all six faces from the number on top, using the side-face table for the two visible sides and
 * "opposite faces add to seven" for the hidden ones; the top face takes the pips the caller
 * passes. pipCover then finds the face a point lies on from its largest coordinate and measures
 * the point's distance to each pip on that face.
 */
#include "die_faces.h"

namespace artgen {

namespace {

// Pip offset from the face centre in face units; with PipRadius 0.155, an outer pip reaches about
// 0.615, well inside the face edge at 1.
constexpr double PipSpacing = 0.46;

struct SideFaces {
    int left;
    int right;
};

// The faces at the lower left and lower right for each face on top; every
// triple (top, left, right) runs counter-clockwise round its corner.
constexpr std::array<SideFaces, 7> SidesUnderTop { {
    {},
    { 2, 3 },
    { 1, 4 },
    { 2, 6 },
    { 5, 6 },
    { 4, 1 },
    { 5, 3 },
} };

// Any value outside 1 to 5 gets the six layout. Two and three run along the diagonal from (-g, g)
// to (g, -g).
std::vector<Pip> standardPips(int value)
{
    constexpr double g = PipSpacing;
    switch (value) {
    case 1:
        return { { 0, 0 } };
    case 2:
        return { { -g, g }, { g, -g } };
    case 3:
        return { { -g, g }, { 0, 0 }, { g, -g } };
    case 4:
        return { { -g, -g }, { -g, g }, { g, -g }, { g, g } };
    case 5:
        return { { -g, -g }, { -g, g }, { 0, 0 }, { g, -g }, { g, g } };
    default:
        return { { -g, -g }, { -g, 0 }, { -g, g }, { g, -g }, { g, 0 }, { g, g } };
    }
}

// Ties go to the lower axis, so a point with |x| = |y| on an edge counts as lying on an x face.
int dominantAxis(Vec3 p)
{
    const Vec3 a = abs(p);
    if (a.x >= a.y && a.x >= a.z)
        return 0;
    return a.y >= a.z ? 1 : 2;
}

Pip faceCoordinates(Vec3 p, int axis)
{
    switch (axis) {
    case 0:
        return { p.z, p.y };
    case 1:
        return { p.x, p.z };
    default:
        return { p.x, p.y };
    }
}

}

// Expects top from 1 to 6. For example, top 3 takes {2, 6} from the table: 2 on +Z, 6 on +X, 4
// underneath, 5 on -Z and 1 on -X.
DieFaces::DieFaces(int top, std::vector<Pip> topPips)
{
    const SideFaces sides = SidesUnderTop[top];
    m_pips[1][1] = std::move(topPips);
    m_pips[1][0] = standardPips(7 - top);
    m_pips[2][1] = standardPips(sides.left);
    m_pips[2][0] = standardPips(7 - sides.left);
    m_pips[0][1] = standardPips(sides.right);
    m_pips[0][0] = standardPips(7 - sides.right);
}

PipCover DieFaces::pipCover(Vec3 surfacePoint) const
{
    const int axis = dominantAxis(surfacePoint);
    // The sign of the dominant coordinate picks the positive or negative face of that axis.
    const int side = (axis == 0 ? surfacePoint.x : axis == 1 ? surfacePoint.y : surfacePoint.z) > 0 ? 1 : 0;
    const Pip at = faceCoordinates(surfacePoint, axis);
    PipCover cover;
    for (const Pip& pip : m_pips[axis][side]) {
        const double du = at.u - pip.u;
        const double dv = at.v - pip.v;
        // Distance measured in pip radii. Ink fades out between 0.74 and 0.94, while the hollow
        // reaches out to 1.4, so the rim darkens a ring just outside the paint. Taking the maximum
        // keeps overlapping pips from adding up.
        const double d = std::sqrt(du * du + dv * dv) / PipRadius;
        cover.ink = std::max(cover.ink, 1 - smoothstep(0.74, 0.94, d));
        cover.hollow = std::max(cover.hollow, 1 - smoothstep(0.8, 1.4, d));
    }
    return cover;
}

}
