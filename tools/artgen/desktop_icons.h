#pragma once

#include "look.h"

#include <QDir>
#include <QImage>

namespace artgen {

using tumblekast::look::DesktopIconSizes;

// The game's icon for the desktop at `size` x `size` pixels: dice on a tile
// of the table's felt, transparent around the tile. Small sizes get a flat,
// pixel-sharp die; larger ones the rendered die of the table, and the largest
// a second die tumbling behind it.
QImage makeDesktopIcon(int size);

// Writes the icon of every size into `out` as "16x16.png" and so on; false,
// with a message, when one cannot be written. They are installed with the
// game rather than embedded in it, so they have a folder of their own.
bool writeDesktopIcons(const QDir& out);

}
