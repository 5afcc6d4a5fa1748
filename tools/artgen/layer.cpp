/*
 * Composites premultiplied floating-point colour. drawScaled resamples with a box filter:
 * boxShares lists, for each axis, which source pixels every target pixel covers and by what
 * fraction. Each row then sums source colour weighted by row share times column share and lays the
 * sum over what is already there. toImage flattens the layer onto an opaque colour and rounds the
 * result.
 */
#include "layer.h"

#include "parallel_rows.h"

#include <cmath>

namespace artgen {

namespace {

struct Share {
    int source;
    double weight;
};

// For each target pixel along one axis, the source pixels it covers and how
// much of each, when `sourceLength` pixels are spread over the target span
// [start, start + span).
std::vector<std::vector<Share>> boxShares(int targetLength, int sourceLength, double start, double span)
{
    // Source pixels per target pixel. For example, 64 source pixels over a span of 32 starting at
    // 0 gives scale 2. Target pixel 0 then covers sources 0 and 1 at weight 1/2 each, which sum to
    // 1, so opaque stays opaque.
    const double scale = sourceLength / span;
    std::vector<std::vector<Share>> shares(targetLength);
    for (int t = 0; t < targetLength; ++t) {
        // Clamping to the source bounds leaves target pixels only partly inside the span with
        // weights summing below 1. Those pixels come out partly covered, which softens the
        // target's fractional edges.
        const double from = std::max(0.0, (t - start) * scale);
        const double to = std::min(double(sourceLength), (t + 1 - start) * scale);
        for (int s = int(std::floor(from)); s < to; ++s) {
            const double covered = std::min(to, s + 1.0) - std::max(from, double(s));
            if (covered > 0)
                shares[t].push_back({ s, covered / scale });
        }
    }
    return shares;
}

int toByte(double value) { return std::clamp(int(std::lround(value)), 0, 255); }

}

Rgba over(Rgba top, Rgba bottom)
{
    // Because colour is premultiplied, the top colour is added as it stands rather than being
    // scaled by its alpha.
    return { top.colour + bottom.colour * (1 - top.alpha), top.alpha + bottom.alpha * (1 - top.alpha) };
}

Rgba opaque(Vec3 colour) { return { colour, 1 }; }

Layer::Layer(int width, int height, Rgba fill)
    : m_width(width)
    , m_height(height)
    , m_pixels(static_cast<size_t>(width) * height, fill)
{
}

void Layer::drawScaled(const Layer& source, QRectF target)
{
    const auto columns = boxShares(m_width, source.width(), target.x(), target.width());
    const auto rows = boxShares(m_height, source.height(), target.y(), target.height());
    // Each row reads only the shared share tables and the source, and writes only its own pixels,
    // as forEachRow requires.
    forEachRow(m_height, [&](int y) {
        if (rows[y].empty())
            return;
        for (int x = 0; x < m_width; ++x) {
            if (columns[x].empty())
                continue;
            Rgba sum;
            for (const Share& row : rows[y]) {
                for (const Share& column : columns[x]) {
                    const Rgba& s = source.at(column.source, row.source);
                    const double w = row.weight * column.weight;
                    sum.colour = sum.colour + s.colour * w;
                    sum.alpha += s.alpha * w;
                }
            }
            at(x, y) = over(sum, at(x, y));
        }
    });
}

QImage Layer::toImage(Vec3 background) const
{
    QImage image(m_width, m_height, QImage::Format_RGB32);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Laying the pixel over an opaque background leaves alpha at 1, so the colour is
            // final. Each channel is then rounded and clamped to 0..255.
            const Rgba p = over(at(x, y), opaque(background));
            image.setPixel(x, y, qRgb(toByte(p.colour.x), toByte(p.colour.y), toByte(p.colour.z)));
        }
    }
    return image;
}

}
