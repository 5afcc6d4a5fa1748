#pragma once

#include <QImage>

#include <vector>

namespace artgen {

// Reduces `image` to at most `colours` colours, as a picture with a 256-entry
// palette can hold them, by median cut. Pixels of a colour listed in `exact`
// keep it, and no other pixel is given one of those colours: they are the
// see-through and felt colours that the game matches elsewhere.
QImage reduceColours(const QImage& image, int colours, const std::vector<QRgb>& exact);

}
