/*
 * Defines the roll scene as signed distance fields: a tapered hollow cup with a rounded lip, four
 * fixed posed dice shaped by one shared RoundedCube, and the table plane y = 0. nearest picks the
 * closest surface for shading, objectDistance leaves the table out for shadow rays, and normal
 * differentiates nearest's distance. The cup is measured in its own frame through toCup, from Base
 * along Axis.
 */
#include "cup_geometry.h"

#include "rounded_cube.h"
#include "table_die.h"

#include <numbers>
#include <utility>

namespace artgen::CupGeometry {

namespace {

constexpr double BaseRadius = 0.9;
constexpr double MouthRadius = 1.0;
constexpr double Wall = 0.07;
constexpr double Lip = 0.075;
const Vec3 Axis = normalized({ -0.72, 0, 0.69 });
const Vec3 Base { 0.9, MouthRadius + Lip, -0.9 };
constexpr double DieRounding = 0.42;

// Turns the world axes by roll about z, then pitch about x, then yaw about y, each by Rodrigues'
// rotation formula; changing the order changes the result.
Frame turned(double yaw, double pitch, double roll)
{
    auto rotate = [](Vec3 v, Vec3 axis, double angle) {
        return v * std::cos(angle) + cross(axis, v) * std::sin(angle) + axis * dot(axis, v) * (1 - std::cos(angle));
    };
    Frame f { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
    for (const auto& [axis, angle] : { std::pair { Vec3 { 0, 0, 1 }, roll }, { Vec3 { 1, 0, 0 }, pitch }, { Vec3 { 0, 1, 0 }, yaw } })
        f = { rotate(f.right, axis, angle), rotate(f.up, axis, angle), rotate(f.forward, axis, angle) };
    return f;
}

SceneDie die(Vec3 centre, Frame pose, int top) { return { centre, pose, DieFaces(top, topFacePips(top)) }; }

// The radius grows linearly along the axis: 0.9 at the base, 0.95 halfway, 1.0 at the mouth.
double radiusAt(double along) { return BaseRadius + (MouthRadius - BaseRadius) * along / Length; }

// The distance to a shape bounded by a radius and by planes across the axis,
// given the signed distances to each.
double radialBox(double radial, double axial)
{
    // Both inputs are negative inside. Outside, the result is the straight distance to the nearest
    // edge; inside, it is minus the smaller depth. Radial 0.3 and axial 0.4 give 0.5; radial -0.2
    // and axial -0.1 give -0.1.
    return std::hypot(std::max(radial, 0.0), std::max(axial, 0.0)) + std::min(std::max(radial, axial), 0.0);
}

double cupDistance(Vec3 p)
{
    const CupPoint c = toCup(p);
    const double radius = radiusAt(c.along);
    const double outer = radialBox(c.radius - radius, std::max(-c.along, c.along - Length));
    // The hollow starts a wall's thickness above the base and has no far cap, so removing it
    // leaves a closed floor and an open mouth.
    const double hollow = radialBox(c.radius - (radius - Wall), Wall - c.along);
    const double lip = std::hypot(c.radius - (MouthRadius - Wall / 2), c.along - Length) - Lip;
    // The taper makes the shell's field a little too long; step shorter.
    return std::min(std::max(outer, -hollow) * 0.9, lip);
}

double dieDistance(const SceneDie& die, Vec3 p)
{
    static const RoundedCube cube(DieRounding);
    // Scaling into the die's unit frame and back lets every die share one unit RoundedCube.
    return cube.distance(die.pose.toLocal(p - die.centre) * (1 / DieHalfSize)) * DieHalfSize;
}

}

const std::vector<SceneDie>& dice()
{
    static const std::vector<SceneDie> tumbling {
        die({ -1.3, DieHalfSize, 1.75 }, turned(0.5, 0, 0), 5),
        die({ -2.25, DieHalfSize, 1.05 }, turned(-0.3, 0, std::numbers::pi / 2), 3),
        die({ -1.75, 1.0, 0.75 }, turned(0.7, 0.6, 0.5), 1),
        die({ -0.62, 0.46, 0.62 }, turned(0.25, -0.3, 0.2), 6),
    };
    return tumbling;
}

CupPoint toCup(Vec3 p)
{
    static const Frame frame { Axis, { 0, 1, 0 }, normalized(cross(Axis, { 0, 1, 0 })) };
    const Vec3 local = frame.toLocal(p - Base);
    return { local.x, std::hypot(local.y, local.z), std::atan2(local.z, local.y) };
}

bool onLining(const CupPoint& c)
{
    return c.radius < radiusAt(c.along) - Wall / 2 && c.along > Wall / 2 && c.along < Length - Lip;
}

Nearest nearest(Vec3 p)
{
    // Ties keep the earlier surface: the cup wins over an equally near die, and the table, whose
    // distance is just p.y, only wins when strictly nearer.
    Nearest found { cupDistance(p), Surface::Cup };
    for (const SceneDie& die : dice()) {
        const double d = dieDistance(die, p);
        if (d < found.distance)
            found = { d, Surface::Die, &die };
    }
    if (p.y < found.distance)
        found = { p.y, Surface::Table };
    return found;
}

double objectDistance(Vec3 p)
{
    double d = cupDistance(p);
    for (const SceneDie& die : dice())
        d = std::min(d, dieDistance(die, p));
    return d;
}

Vec3 normal(Vec3 p)
{
    constexpr double e = 1e-4;
    auto d = [](Vec3 q) { return nearest(q).distance; };
    return normalized({ d(p + Vec3 { e, 0, 0 }) - d(p - Vec3 { e, 0, 0 }), d(p + Vec3 { 0, e, 0 }) - d(p - Vec3 { 0, e, 0 }),
        d(p + Vec3 { 0, 0, e }) - d(p - Vec3 { 0, 0, e }) });
}

}
