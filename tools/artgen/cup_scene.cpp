/*
 * Renders the roll button's picture by ray marching the CupGeometry fields. renderCupScene casts
 * samplesAcross squared rays per pixel through a pinhole Camera, and march steps each ray to a
 * surface. shadeSample then hands the hit to the table, cup or die shader by surface kind. Each
 * shader mixes a soft shadow towards the fixed key light, ambient occlusion and a warm pool of
 * light, giving colours in 0 to 255 units.
 */
#include "cup_scene.h"

#include "colours.h"
#include "cup_geometry.h"
#include "noise.h"
#include "parallel_rows.h"
#include "table_view.h"

#include <array>
#include <numbers>
#include <optional>

namespace artgen {

namespace {

using namespace CupGeometry;

constexpr double Pi = std::numbers::pi;
const Vec3 TowardsKeyLight = normalized({ -0.55, 0.85, 0.7 });

// A pinhole camera looking down at the cup from the front.
class Camera {
public:
    Camera(int width, int height)
        : m_width(width)
        , m_height(height)
    {
        const Vec3 forward = normalized(Target - Eye);
        const Vec3 right = normalized(cross(forward, { 0, 1, 0 }));
        m_frame = { right, cross(right, forward), forward };
    }

    Ray rayAt(double x, double y) const
    {
        const double halfHeight = std::tan(FieldOfView / 2);
        // Pixel coordinates run from 0 to width and 0 to height. y is flipped so row 0 is the top,
        // and u is widened by the aspect ratio, so FieldOfView is the vertical angle.
        const double u = (2 * x / m_width - 1) * halfHeight * m_width / m_height;
        const double v = (1 - 2 * y / m_height) * halfHeight;
        return { Eye, normalized(m_frame.forward + m_frame.right * u + m_frame.up * v) };
    }

private:
    static constexpr Vec3 Eye { 0.9, 5.2, 5.6 };
    static constexpr Vec3 Target { -0.6, 0.5, 0.35 };
    static constexpr double FieldOfView = 33 * Pi / 180;
    int m_width = 0;
    int m_height = 0;
    Frame m_frame;
};

struct Hit {
    Vec3 point;
    Nearest what;
};

std::optional<Hit> march(const Ray& ray)
{
    constexpr double FarAway = 40;
    double t = 0;
    for (int step = 0; step < 400 && t < FarAway; ++step) {
        const Vec3 p = ray.origin + ray.direction * t;
        const Nearest found = nearest(p);
        // The tolerance grows with distance: 1e-4 at the eye, 5e-4 four units out.
        if (found.distance < 1e-4 * (1 + t))
            return Hit { p, found };
        t += found.distance;
    }
    return std::nullopt;
}

// How much of the key light reaches a point, softened at shadow edges.
double keyLight(Vec3 p, Vec3 normal)
{
    double light = 1;
    double t = 0.02;
    for (int step = 0; step < 80 && t < 8; ++step) {
        // The start is lifted off the surface along the normal, and t begins at 0.02, so the ray
        // does not find its own starting point.
        const double d = objectDistance(p + normal * 0.002 + TowardsKeyLight * t);
        if (d < 1e-5)
            return 0;
        // Clearance over distance travelled darkens near misses, and 9 sets the hardness: d = 0.05
        // at t = 0.9 gives 0.5.
        light = std::min(light, 9 * d / t);
        t += std::clamp(d, 0.01, 0.3);
    }
    return std::clamp(light, 0.0, 1.0) * std::max(0.0, dot(normal, TowardsKeyLight));
}

double ambientOcclusion(Vec3 p, Vec3 normal)
{
    double occlusion = 0;
    double weight = 1;
    for (int i = 1; i <= 5; ++i) {
        const double h = 0.06 * i;
        // Where geometry lies nearer than each step h along the normal, the shortfall adds
        // occlusion, weighted 1, 0.6, 0.36 and so on. An open upward table gives distance h at
        // each step and so stays at 1.
        occlusion += (h - nearest(p + normal * h).distance) * weight;
        weight *= 0.6;
    }
    return std::clamp(1 - 2.2 * occlusion, 0.0, 1.0);
}

// The warm light falls from beyond the lower left corner and fades towards
// the back right of the table.
double poolOfLight(Vec3 p)
{
    const Vec3 centre { -3.3, 0, 4.4 };
    const double dx = p.x - centre.x;
    const double dz = p.z - centre.z;
    // A Gaussian of the distance in x and z with spread 3.3: 1 at the centre, about 0.61 at 3.3
    // away.
    return std::exp(-(dx * dx + dz * dz) / (2 * 3.3 * 3.3));
}

// The table top from dark brown through orange to the peach of the plate
// behind the button, which it reaches in the lower left corner.
Vec3 tableColour(double t)
{
    struct Stop {
        double at;
        Vec3 colour;
    };
    constexpr std::array<Stop, 5> stops { {
        { 0.0, { 38, 14, 5 } },
        { 0.3, { 112, 44, 13 } },
        { 0.6, { 205, 98, 40 } },
        { 0.82, { 242, 142, 86 } },
        { 1.0, PlatePeach },
    } };
    t = std::clamp(t, 0.0, 1.0);
    for (size_t i = 1; i < stops.size(); ++i) {
        // Colours are linear between neighbouring stops: t = 0.45 lies halfway from 0.3 to 0.6 and
        // gives (158.5, 71, 26.5).
        if (t <= stops[i].at)
            return mix(stops[i - 1].colour, stops[i].colour, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    }
    return stops.back().colour;
}

bool onStitch(const CupPoint& c)
{
    constexpr std::array<double, 3> rings { 0.22, 1.2, Length - 0.2 };
    constexpr double Stitches = 44;
    const double round = c.angle / (2 * Pi) * Stitches;
    for (const double ring : rings) {
        // round runs from -22 to 22 around the axis; a stitch is drawn where its fractional part
        // is under 0.55, within 0.032 of each ring.
        if (std::abs(c.along - ring) < 0.032 && round - std::floor(round) < 0.55)
            return true;
    }
    return false;
}

Vec3 lit(Vec3 albedo, double key, double ambient, double pool)
{
    const Vec3 keyColour { 1.0, 0.86, 0.7 };
    const Vec3 ambientColour { 0.42, 0.3, 0.24 };
    // Albedo in 0 to 1 is lit and scaled to 0 to 255; pool lifts the factor from 0.25 in the dark
    // to 1.2 at its centre.
    return albedo * (keyColour * (1.6 * key) + ambientColour * ambient) * (0.25 + 0.95 * pool) * 255;
}

double specular(Vec3 normal, Vec3 towardsEye, double shininess)
{
    const Vec3 halfway = normalized(TowardsKeyLight + towardsEye);
    return std::pow(std::max(0.0, dot(normal, halfway)), shininess);
}

Vec3 tableTopColour(Vec3 p, Vec3 normal)
{
    // keyLight already holds dot(normal, light), so dividing by its y part makes an unshadowed
    // upward table give 1, and the factor runs from 0.55 to 1.
    const double light = 0.55 + 0.45 * keyLight(p, normal) / TowardsKeyLight.y;
    return tableColour(poolOfLight(p) * light * ambientOcclusion(p, normal) * 1.2);
}

Vec3 cupColour(Vec3 p, Vec3 normal, Vec3 towardsEye)
{
    const CupPoint c = toCup(p);
    const double key = keyLight(p, normal);
    const double ambient = ambientOcclusion(p, normal);
    const double pool = poolOfLight(p);
    if (onLining(c)) {
        // The lining darkens deeper inside: 1 at the mouth, about 0.08 near the floor.
        const double depth = std::exp(-1.1 * (Length - c.along));
        const Vec3 felt = Vec3 { 0.1, 0.42, 0.14 } * (0.8 + 0.4 * valueNoise(p * 40));
        return lit(felt, key, ambient * depth, pool);
    }
    if (onStitch(c))
        return lit({ 0.92, 0.84, 0.66 }, key, ambient, pool);
    const Vec3 leather = Vec3 { 0.44, 0.22, 0.1 } * (0.7 + 0.6 * fractalNoise(p * 14));
    const double sheen = 90 * key * specular(normal, towardsEye, 18) * pool;
    return lit(leather, key, ambient, pool) + Vec3 { 1, 0.85, 0.7 } * sheen;
}

Vec3 dieColour(const SceneDie& die, Vec3 p, Vec3 normal, Vec3 towardsEye)
{
    const PipCover pip = die.faces.pipCover(die.pose.toLocal(p - die.centre) * (1 / DieHalfSize));
    const double key = keyLight(p, normal);
    const Vec3 white = lit({ 0.86, 0.86, 0.86 }, key, ambientOcclusion(p, normal), poolOfLight(p)) * (1 - 0.4 * pip.hollow);
    const Vec3 surface = mix(white, { 14, 12, 10 }, pip.ink);
    return surface + Vec3 { 1, 1, 1 } * (160 * key * specular(normal, towardsEye, 50));
}

Vec3 shadeSample(const Ray& ray)
{
    const auto hit = march(ray);
    // Missed rays take the darkest table colour.
    if (!hit)
        return tableColour(0);
    const Vec3 n = normal(hit->point);
    switch (hit->what.surface) {
    case Surface::Table:
        return tableTopColour(hit->point, n);
    case Surface::Die:
        return dieColour(*hit->what.die, hit->point, n, -ray.direction);
    case Surface::Cup:
        break;
    }
    return cupColour(hit->point, n, -ray.direction);
}

}

Layer renderCupScene(int width, int height, int samplesAcross)
{
    const Camera camera(width, height);
    Layer layer(width, height);
    const int n = samplesAcross;
    // Samples sit at sub-pixel cell centres, each worth 1 / n squared: with n = 2 they fall at
    // 0.25 and 0.75 across and down.
    const double share = 1.0 / (n * n);
    forEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            Vec3 sum;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx)
                    sum = sum + shadeSample(camera.rayAt(x + (sx + 0.5) / n, y + (sy + 0.5) / n));
            }
            layer.at(x, y) = opaque(sum * share);
        }
    });
    return layer;
}

}
