#pragma once

#include <QImage>

namespace tumblekast {

// One of the game's own pictures, built into the program as PNG. Naming the
// format, and forbidding the toolkit to guess another, spares it from
// loading every image plugin installed (GIF, JPEG, SVG, ...) to ask each
// whether it reads the file, which would cost the first picture a good part
// of the program's start. Naming it alone does not: the toolkit still asks
// the plugins while it may guess. A picture that is not there is a null
// image, and nothing is printed.
QImage embeddedPicture(const char* resource);

}
