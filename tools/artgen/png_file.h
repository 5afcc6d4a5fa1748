#pragma once

#include <QImage>
#include <QString>

namespace artgen {

// Writes a picture the game embeds as PNG. An opaque one is stored as plain
// rows of RGB, none of them run through PNG's prediction filters: the game
// decodes its button pictures before its window first shows, and undoing
// the filters (Paeth's above all) cost it more than the inflating, while the
// unfiltered rows of these pictures compress smaller, not larger. A picture
// with a palette or see-through pixels is left to the toolkit's writer.
bool savePng(const QImage& picture, const QString& path);

}
