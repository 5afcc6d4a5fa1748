#pragma once

#include <QFont>

class QPainter;

namespace tumblekast {

// The face the game's windows and drawing surfaces use: "MS Sans Serif" at
// 8 points, 11 pixels high, for which every layout of the game was made.
// Linux has no such font; Wine ships a bitmap copy of it, and where that is
// missing a scalable sans of the same height stands in. The size is given in
// pixels so that the layout does not move with the screen's dots per inch.
QFont windowFont();

// Bitmap faces have no bold of their own, and the toolkit does not thicken
// them. For them bold text is made as the classic desktop made it: written
// twice, the second time one pixel further right, which makes it one pixel
// wider. These two measure and write text that way in the painter's font.
int textWidth(const QFont& font, const QString& text);
void drawText(QPainter& painter, QPoint topLeft, const QString& text);

}
