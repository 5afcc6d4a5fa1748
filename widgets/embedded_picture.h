#pragma once

#include <QImage>

namespace tumblekast {

// One of the game's own pictures, built into the program as PNG. Naming the
// format spares the toolkit from loading every image plugin it has to ask
// which one reads the file, which would cost the first picture a good part
// of the program's start.
QImage embeddedPicture(const char* resource);

}
