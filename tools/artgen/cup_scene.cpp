#include "cup_scene.h"

#include "die_faces.h"
#include "noise.h"
#include "rounded_cube.h"
#include "table_die.h"

#include "table_view.h"

#include <array>
#include <optional>
#include <numbers>

namespace artgen {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Supersampling = 5;

// The cup, in its own coordinates: x along the axis from the closed base
// (x = 0) to the mouth (x = Length), r the distance from the axis.
constexpr double Length = 2.3;
constexpr double BaseRadius = 0.9;
constexpr double MouthRadius = 1.0;
constexpr double Wall = 0.07;
constexpr double Lip = 0.075;
const Vec3 CupAxis = normalized({ -0.72, 0, 0.69 });
const Vec3 CupBase { 0.9, MouthRadius + Lip, -0.9 };

constexpr double DieHalfSize = 0.3;
constexpr double DieRounding = 0.42;

enum class Material { Floor, Leather, Lining, Die };

struct SceneDie {
    Vec3 centre;
    Frame pose;
    int top;
};

Frame turned(double yaw, double pitch, double roll)
{
    auto rotate = [](Vec3 v, Vec3 axis, double angle) {
        return v * std::cos(angle) + cross(axis, v) * std::sin(angle) + axis * dot(axis, v) * (1 - std::cos(angle));
    };
    Frame f { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
    for (auto [axis, angle] : { std::pair { Vec3 { 0, 0, 1 }, roll }, { Vec3 { 1, 0, 0 }, pitch }, { Vec3 { 0, 1, 0 }, yaw } }) {
        f = { rotate(f.right, axis, angle), rotate(f.up, axis, angle), rotate(f.forward, axis, angle) };
    }
    return f;
}

const std::array<SceneDie, 4> Dice { {
    { { -1.3, DieHalfSize, 1.75 }, turned(0.5, 0, 0), 5 },
    { { -2.25, DieHalfSize, 1.05 }, turned(-0.3, 0, Pi / 2), 3 },
    { { -1.75, 1.0, 0.75 }, turned(0.7, 0.6, 0.5), 1 },
    { { -0.62, 0.46, 0.62 }, turned(0.25, -0.3, 0.2), 6 },
} };

struct CupPoint {
    double x;
    double r;
    double angle;
};

Frame cupFrame()
{
    const Vec3 side = normalized(cross(CupAxis, { 0, 1, 0 }));
    return { CupAxis, { 0, 1, 0 }, side };
}

CupPoint toCup(Vec3 p)
{
    static const Frame frame = cupFrame();
    const Vec3 local = frame.toLocal(p - CupBase);
    return { local.x, std::hypot(local.y, local.z), std::atan2(local.z, local.y) };
}

double boxLike(double radial, double axial)
{
    return std::hypot(std::max(radial, 0.0), std::max(axial, 0.0)) + std::min(std::max(radial, axial), 0.0);
}

double cupDistance(Vec3 p)
{
    const CupPoint c = toCup(p);
    const double radius = BaseRadius + (MouthRadius - BaseRadius) * c.x / Length;
    const double outer = boxLike(c.r - radius, std::max(-c.x, c.x - Length));
    const double inner = boxLike(c.r - (radius - Wall), Wall - c.x);
    const double lip = std::hypot(c.r - (MouthRadius - Wall / 2), c.x - Length) - Lip;
    return std::min(std::max(outer, -inner) * 0.9, lip);
}

double dieDistance(const SceneDie& die, Vec3 p)
{
    static const RoundedCube cube(DieRounding);
    return cube.distance(die.pose.toLocal(p - die.centre) * (1 / DieHalfSize)) * DieHalfSize;
}

struct Nearest {
    double distance;
    Material material;
    int die = -1;
};

Nearest sceneDistance(Vec3 p)
{
    Nearest nearest { cupDistance(p), Material::Leather };
    for (size_t i = 0; i < Dice.size(); ++i) {
        const double d = dieDistance(Dice[i], p);
        if (d < nearest.distance)
            nearest = { d, Material::Die, int(i) };
    }
    if (p.y < nearest.distance)
        nearest = { p.y, Material::Floor };
    return nearest;
}

Vec3 sceneNormal(Vec3 p)
{
    constexpr double e = 1e-4;
    auto d = [](Vec3 q) { return sceneDistance(q).distance; };
    return normalized({ d(p + Vec3 { e, 0, 0 }) - d(p - Vec3 { e, 0, 0 }), d(p + Vec3 { 0, e, 0 }) - d(p - Vec3 { 0, e, 0 }),
        d(p + Vec3 { 0, 0, e }) - d(p - Vec3 { 0, 0, e }) });
}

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
        const double u = (2 * x / m_width - 1) * halfHeight * m_width / m_height;
        const double v = (1 - 2 * y / m_height) * halfHeight;
        return { Eye, normalized(m_frame.forward + m_frame.right * u + m_frame.up * v) };
    }

private:
    static constexpr Vec3 Eye { 0.9, 5.2, 5.6 };
    static constexpr Vec3 Target { -0.6, 0.5, 0.35 };
    static constexpr double FieldOfView = 33 * Pi / 180;
    int m_width;
    int m_height;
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
        const Nearest nearest = sceneDistance(p);
        if (nearest.distance < 1e-4 * (1 + t))
            return Hit { p, nearest };
        t += nearest.distance;
    }
    return std::nullopt;
}

const Vec3 TowardsKeyLight = normalized({ -0.55, 0.85, 0.7 });

// How much of the key light reaches a point, softened at shadow edges.
double keyLight(Vec3 p, Vec3 normal)
{
    double light = 1;
    double t = 0.02;
    for (int step = 0; step < 80 && t < 8; ++step) {
        const Vec3 q = p + normal * 0.002 + TowardsKeyLight * t;
        double d = cupDistance(q);
        for (const SceneDie& die : Dice)
            d = std::min(d, dieDistance(die, q));
        if (d < 1e-5)
            return 0;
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
        occlusion += (h - sceneDistance(p + normal * h).distance) * weight;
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
    return std::exp(-(dx * dx + dz * dz) / (2 * 3.3 * 3.3));
}

Vec3 floorColour(double t)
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
        { 1.0, { 255, 173, 127 } },
    } };
    t = std::clamp(t, 0.0, 1.0);
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at)
            return mix(stops[i - 1].colour, stops[i].colour, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    }
    return stops.back().colour;
}

bool onStitch(const CupPoint& c)
{
    constexpr std::array<double, 3> rings { 0.22, 1.2, Length - 0.2 };
    constexpr double dashes = 44;
    const double along = c.angle / (2 * Pi) * dashes;
    for (const double ring : rings) {
        if (std::abs(c.x - ring) < 0.032 && along - std::floor(along) < 0.55)
            return true;
    }
    return false;
}

Vec3 lit(Vec3 albedo, double key, double ambient, double pool)
{
    const Vec3 keyColour { 1.0, 0.86, 0.7 };
    const Vec3 ambientColour { 0.42, 0.3, 0.24 };
    return albedo * (keyColour * (1.6 * key) + ambientColour * ambient) * (0.25 + 0.95 * pool) * 255;
}

double specular(Vec3 normal, Vec3 towardsEye, double shininess)
{
    const Vec3 halfway = normalized(TowardsKeyLight + towardsEye);
    return std::pow(std::max(0.0, dot(normal, halfway)), shininess);
}

Vec3 leatherColour(Vec3 p, Vec3 normal, Vec3 towardsEye)
{
    const CupPoint c = toCup(p);
    const double key = keyLight(p, normal);
    const double ambient = ambientOcclusion(p, normal);
    const double pool = poolOfLight(p);
    const bool inside = c.r < BaseRadius + (MouthRadius - BaseRadius) * c.x / Length - Wall / 2 && c.x > Wall / 2
        && c.x < Length - Lip;
    if (inside) {
        const double depth = std::exp(-1.1 * (Length - c.x));
        const Vec3 felt = Vec3 { 0.1, 0.42, 0.14 } * (0.8 + 0.4 * valueNoise(p * 40));
        return lit(felt, key, ambient * depth, pool);
    }
    if (onStitch(c))
        return lit({ 0.92, 0.84, 0.66 }, key, ambient, pool);
    const double grain = fractalNoise(p * 14);
    const Vec3 leather = Vec3 { 0.44, 0.22, 0.1 } * (0.7 + 0.6 * grain);
    return lit(leather, key, ambient, pool) + Vec3 { 1, 0.85, 0.7 } * (90 * key * specular(normal, towardsEye, 18) * pool);
}

Vec3 dieColour(const SceneDie& die, Vec3 p, Vec3 normal, Vec3 towardsEye)
{
    const Vec3 local = die.pose.toLocal(p - die.centre) * (1 / DieHalfSize);
    const DieFaces faces(die.top, topFacePips(die.top));
    const PipCover pip = faces.pipCover(local);
    const double key = keyLight(p, normal);
    const Vec3 white = lit({ 0.86, 0.86, 0.86 }, key, ambientOcclusion(p, normal), poolOfLight(p)) * (1 - 0.4 * pip.hollow);
    const Vec3 surface = mix(white, { 14, 12, 10 }, pip.ink);
    return surface + Vec3 { 1, 1, 1 } * (160 * key * specular(normal, towardsEye, 50));
}

Vec3 shadeSample(const Ray& ray, double u, double v)
{
    (void)u;
    (void)v;
    const auto hit = march(ray);
    if (!hit)
        return floorColour(0);
    const Vec3 normal = sceneNormal(hit->point);
    const Vec3 towardsEye = -ray.direction;
    switch (hit->what.material) {
    case Material::Floor: {
        const double light = 0.55 + 0.45 * keyLight(hit->point, normal) / TowardsKeyLight.y;
        return floorColour(poolOfLight(hit->point) * light * ambientOcclusion(hit->point, normal) * 1.2);
    }
    case Material::Die:
        return dieColour(Dice[size_t(hit->what.die)], hit->point, normal, towardsEye);
    default:
        return leatherColour(hit->point, normal, towardsEye);
    }
}

}

Layer renderCupScene(int width, int height)
{
    const Camera camera(width, height);
    Layer layer(width, height);
    constexpr double share = 1.0 / (Supersampling * Supersampling);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec3 sum;
            for (int sy = 0; sy < Supersampling; ++sy) {
                for (int sx = 0; sx < Supersampling; ++sx) {
                    const double px = x + (sx + 0.5) / Supersampling;
                    const double py = y + (sy + 0.5) / Supersampling;
                    sum = sum + shadeSample(camera.rayAt(px, py), px / width, py / height);
                }
            }
            layer.at(x, y) = opaque(sum * share);
        }
    }
    return layer;
}

}
