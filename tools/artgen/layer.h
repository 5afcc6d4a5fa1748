#pragma once

#include "vec3.h"

#include <QImage>
#include <QRectF>

#include <vector>

namespace artgen {

// A colour with its coverage; the colour is premultiplied by the coverage and
// runs from 0 to 255.
struct Rgba {
    Vec3 colour;
    double alpha = 0;
};

// A picture in floating point, drawn into before it is rounded to pixels.
class Layer {
public:
    Layer(int width, int height, Rgba fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgba& at(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const Rgba& at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }

    // Lays `source`, shrunk or grown to fill `target` and averaged over each
    // pixel's area, over this layer.
    void drawScaled(const Layer& source, QRectF target);

    // The layer laid over an opaque colour and rounded to 8-bit pixels.
    QImage toImage(Vec3 background) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba> m_pixels;
};

Rgba over(Rgba top, Rgba bottom);
Rgba opaque(Vec3 colour);

}
