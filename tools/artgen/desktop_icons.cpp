#include "desktop_icons.h"

#include "colours.h"
#include "layer.h"
#include "table_die.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace artgen {

namespace {

constexpr int SamplesAcross = 8;
constexpr Vec3 FeltLight { 20, 150, 20 };
constexpr Vec3 FeltDark { 0, 100, 0 };
constexpr Vec3 FeltRim { 0, 72, 0 };
constexpr Vec3 DieWhite { 254, 254, 254 };
constexpr Vec3 DieSide { 150, 150, 150 };
constexpr Vec3 Pips { 20, 20, 20 };

// Below this size the three-quarter view of the die blurs into a grey blot.
constexpr int FlatDieBelow = 32;
// From this size on there is room for a second die.
constexpr int TwoDiceFrom = 64;

// How far inside a rounded rectangle a point lies, negative outside.
double insideRoundedRect(double x, double y, const QRectF& rect, double radius)
{
    const double dx = std::max(std::abs(x - rect.center().x()) - (rect.width() / 2 - radius), 0.0);
    const double dy = std::max(std::abs(y - rect.center().y()) - (rect.height() / 2 - radius), 0.0);
    const double outsideCorner = std::hypot(dx, dy) - radius;
    const double insideEdges = std::min(rect.width() / 2 - std::abs(x - rect.center().x()),
        rect.height() / 2 - std::abs(y - rect.center().y()));
    return dx > 0 || dy > 0 ? -outsideCorner : insideEdges;
}

// Lays a shape over the layer, its coverage of each pixel found by sampling,
// its colour given for each point.
void paint(Layer& layer, const std::function<bool(double, double)>& inside,
    const std::function<Vec3(double, double)>& colour, double opacity = 1)
{
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            Rgba sum;
            for (int sy = 0; sy < SamplesAcross; ++sy) {
                for (int sx = 0; sx < SamplesAcross; ++sx) {
                    const double px = x + (sx + 0.5) / SamplesAcross;
                    const double py = y + (sy + 0.5) / SamplesAcross;
                    if (inside(px, py))
                        sum = { sum.colour + colour(px, py) * opacity, sum.alpha + opacity };
                }
            }
            const double share = 1.0 / (SamplesAcross * SamplesAcross);
            layer.at(x, y) = over({ sum.colour * share, sum.alpha * share }, layer.at(x, y));
        }
    }
}

void paintRoundedRect(Layer& layer, const QRectF& rect, double radius, Vec3 colour)
{
    paint(layer, [&](double x, double y) { return insideRoundedRect(x, y, rect, radius) >= 0; },
        [&](double, double) { return colour; });
}

// The felt tile, lit from the top left, with a darker rim that keeps it apart
// from a green or dark panel.
void paintTile(Layer& layer)
{
    const double size = layer.width();
    const QRectF tile(0, 0, size, size);
    const double radius = size * 0.22;
    const double rim = std::max(1.0, size / 32);
    paintRoundedRect(layer, tile, radius, FeltRim);
    const QRectF inner = tile.adjusted(rim, rim, -rim, -rim);
    paint(layer, [&](double x, double y) { return insideRoundedRect(x, y, inner, radius - rim) >= 0; },
        [&](double x, double y) { return mix(FeltLight, FeltDark, std::clamp((x + y) / (2 * size), 0.0, 1.0)); });
}

// A soft shadow that the die throws on the felt towards the lower right.
void paintShadow(Layer& layer, const QRectF& die)
{
    const QPointF centre = die.center() + QPointF(die.width() * 0.08, die.height() * 0.12);
    const double rx = die.width() * 0.5;
    const double ry = die.height() * 0.42;
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            const double d = std::hypot((x + 0.5 - centre.x()) / rx, (y + 0.5 - centre.y()) / ry);
            const double alpha = 0.45 * (1 - smoothstep(0.7, 1.1, d));
            layer.at(x, y) = over({ {}, alpha * layer.at(x, y).alpha }, layer.at(x, y));
        }
    }
}

// The die seen straight from above at 16 and 24 pixels, placed by hand so
// that its six pips fall on whole pixels and stay apart.
struct FlatDie {
    int inset;
    int side;
    int pip;
    // From the die's edge to the nearest pips.
    int margin;
};

FlatDie flatDieFor(int size)
{
    return size < 24 ? FlatDie { 2, 12, 2, 2 } : FlatDie { 2, 19, 3, 3 };
}

void paintFlatDie(Layer& layer)
{
    const FlatDie die = flatDieFor(layer.width());
    const QRectF body(die.inset, die.inset, die.side, die.side);
    const double rounding = die.side * 0.2;
    paintRoundedRect(layer, body.translated(1, 1), rounding, DieSide);
    paintRoundedRect(layer, body, rounding, DieWhite);
    const int first = die.inset + die.margin;
    const int last = die.inset + die.side - die.margin - die.pip;
    for (const int x : { first, last }) {
        for (const int y : { first, (first + last) / 2, last })
            paintRoundedRect(layer, QRectF(x, y, die.pip, die.pip), die.pip > 2 ? 0.8 : 0, Pips);
    }
}

void paintTableDie(Layer& layer, int face, const QRectF& where)
{
    paintShadow(layer, where);
    layer.drawScaled(tableDie(face), where);
}

QImage toTransparentImage(const Layer& layer)
{
    QImage image(layer.width(), layer.height(), QImage::Format_ARGB32_Premultiplied);
    const auto byte = [](double value) { return std::clamp(int(std::lround(value)), 0, 255); };
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            const Rgba& p = layer.at(x, y);
            const int alpha = byte(p.alpha * 255);
            image.setPixel(x, y, qRgba(std::min(byte(p.colour.x), alpha), std::min(byte(p.colour.y), alpha),
                std::min(byte(p.colour.z), alpha), alpha));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

}

QImage makeDesktopIcon(int size)
{
    Layer layer(size, size);
    paintTile(layer);
    const double s = size;
    if (size < FlatDieBelow)
        paintFlatDie(layer);
    else if (size < TwoDiceFrom)
        paintTableDie(layer, 6, QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
    else {
        paintTableDie(layer, 3, QRectF(s * 0.44, s * 0.08, s * 0.48, s * 0.48));
        paintTableDie(layer, 6, QRectF(s * 0.07, s * 0.3, s * 0.62, s * 0.62));
    }
    return toTransparentImage(layer);
}

bool writeDesktopIcons(const QDir& out)
{
    for (const int size : DesktopIconSizes) {
        const QString path = out.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!makeDesktopIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

}
