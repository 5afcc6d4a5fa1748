#include "table_die.h"

#include "parallel_rows.h"
#include "rounded_cube.h"
#include "table_view.h"
#include "top_pips.h"

#include <array>
#include <optional>

namespace artgen {

namespace {

constexpr double Rounding = 0.42;

// Brightness as a linear function of the normal as the viewer sees it, fitted
// so that the top face comes out beyond white (and is cut to white, which
// keeps it flat in tone), the left face mid-grey and the right face dark.
class Lighting {
public:
    explicit Lighting(const TableView& view);
    double brightness(Vec3 viewerNormal) const;

private:
    Vec3 m_gradient;
};

constexpr double TopTarget = 330;
constexpr double LeftTarget = 116;
constexpr double RightTarget = 62;
constexpr double WhiteLevel = 254;
constexpr double SpecularStrength = 90;
constexpr double Shininess = 40;
// The glint of a window light on the rounded front edge and the upper part of
// the sides, which makes the die look glossy.
const Vec3 HighlightHalfway = normalized({ -0.12, 0.25, 1 });
// Light thrown back by the felt onto the faces turned down towards it.
constexpr Vec3 FeltBounce { 4, 34, 4 };

Vec3 solve3(const std::array<Vec3, 3>& rows, Vec3 rhs)
{
    // Cramer's rule: the three normals are independent.
    const double det = dot(rows[0], cross(rows[1], rows[2]));
    const Vec3 c0 = cross(rows[1], rows[2]);
    const Vec3 c1 = cross(rows[2], rows[0]);
    const Vec3 c2 = cross(rows[0], rows[1]);
    return (c0 * rhs.x + c1 * rhs.y + c2 * rhs.z) * (1 / det);
}

Lighting::Lighting(const TableView& view)
{
    const std::array<Vec3, 3> normals { view.towardsViewer({ 0, 1, 0 }), view.towardsViewer({ 0, 0, 1 }),
        view.towardsViewer({ 1, 0, 0 }) };
    m_gradient = solve3(normals, { TopTarget, LeftTarget, RightTarget });
}

double Lighting::brightness(Vec3 n) const
{
    const double diffuse = std::clamp(dot(m_gradient, n), 0.0, WhiteLevel);
    const double specular = SpecularStrength * std::pow(std::max(0.0, dot(n, HighlightHalfway)), Shininess);
    return std::min(WhiteLevel, diffuse + specular);
}

double pipColour(double surface) { return 8 + 0.08 * surface; }

// Eight samples a pixel across, averaged down to each picture's own size.
constexpr int RenderedSize = 8 * 64;

Rgba shadeSample(const TableView& view, const DieFaces& faces, const Lighting& lighting, double x, double y)
{
    static const RoundedCube cube(Rounding);
    const Ray ray = view.rayAt(x, y);
    const auto t = cube.hit(ray.origin, ray.direction);
    if (!t)
        return {};
    const Vec3 p = ray.origin + ray.direction * *t;
    const Vec3 normal = cube.normal(p);
    const double surface = lighting.brightness(view.towardsViewer(normal));
    const PipCover pip = faces.pipCover(p);
    const double hollowed = surface * (1 - 0.45 * pip.hollow);
    const double value = hollowed + (pipColour(surface) - hollowed) * pip.ink;
    const Vec3 bounce = FeltBounce * std::max(0.0, -normal.y) * (1 - pip.ink);
    return opaque(Vec3 { value, value, value } + bounce);
}

}

Layer renderTableDie(int face, int scale)
{
    const TableView view(Rounding);
    const DieFaces faces(face, topFacePips(face));
    const Lighting lighting(view);
    const int size = RenderedSize * scale;
    Layer layer(size, size);
    const double step = TableView::PictureSize / size;
    forEachRow(size, [&](int y) {
        for (int x = 0; x < size; ++x)
            layer.at(x, y) = shadeSample(view, faces, lighting, (x + 0.5) * step, (y + 0.5) * step);
    });
    return layer;
}

std::vector<Pip> topFacePips(int face)
{
    const TableView view(Rounding);
    std::vector<Pip> pips;
    for (const PictureSpot spot : TopPipSpots[face])
        pips.push_back(view.topFacePointAt(spot.x + 0.5, spot.y + 0.5));
    return pips;
}

const Layer& tableDie(int face)
{
    static std::array<std::optional<Layer>, 7> rendered;
    if (!rendered[face])
        rendered[face] = renderTableDie(face, 1);
    return *rendered[face];
}

}
