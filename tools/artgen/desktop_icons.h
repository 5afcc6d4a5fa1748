#pragma once

#include <QDir>
#include <QImage>

#include <array>

namespace artgen {

// The sizes of the icons a desktop shows in its menus, launchers and task
// switchers.
constexpr std::array<int, 7> DesktopIconSizes { 16, 24, 32, 48, 64, 128, 256 };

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
