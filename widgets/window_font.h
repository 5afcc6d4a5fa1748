#pragma once

#include "look.h"

#include <QFont>

class QPainter;

namespace tumblekast {

// The face the game's windows and drawing surfaces use: "MS Sans Serif" at
// 8 points, 11 pixels high, for which every layout of the game was made.
// Linux has no such font; Wine ships a bitmap copy of it, and where that is
// missing a scalable sans of the same height stands in. On a screen with
// more device pixels to the logical one a bitmap face would keep its 1x
// glyphs, so there Wine's outline Tahoma, the same family, takes its place,
// and bold text a real bold face.
// The size is given in logical pixels so that the layout does not move with
// the screen's dots per inch or its scale. `ratio` is that of the screen the
// text is shown on (ScreenFace keeps a window in the face of its screen).
QFont windowFont(bool bold, qreal ratio);

// The face of a window's title, as the classic desktop draws it: the
// window's face in bold.
inline QFont windowTitleFont(qreal ratio) { return windowFont(true, ratio); }

// The line every layout was made for: 13 pixels high, its baseline 11 below
// its top, as the bitmap face has it. The outline face's own lines are
// shorter, so the game's texts keep to these and stay where they were
// designed; `extraLineHeight` is what a control sized by the face's own
// lines lacks.
constexpr int LineHeight = look::LineHeight;
constexpr int Baseline = 11;
int extraLineHeight(qreal ratio);

// Bitmap faces have no bold of their own, and the toolkit does not thicken
// them. For them bold text is made as the classic desktop made it: written
// twice, the second time one pixel further right, which makes it one pixel
// wider. These two measure and write text that way in the painter's font,
// its baseline `Baseline` below `topLeft`.
int textWidth(const QFont& font, const QString& text);
void drawText(QPainter& painter, QPoint topLeft, const QString& text);

}
