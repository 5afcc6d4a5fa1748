#pragma once

#include <QColor>
#include <QPoint>

class QPainter;
class QRect;

namespace tumblekast {

// Lines of the classic look, one logical pixel wide, filled rather than
// stroked: on a screen with more device pixels to the logical one a stroked
// line of width 1 straddles pixel edges and blurs, a filled one always
// covers whole device pixels.

// A horizontal or vertical line from `from` to `to`, both ends included.
void fillLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour);
// The outline of a rectangle: the pixels along its four edges.
void fillOutline(QPainter& painter, const QRect& rect, const QColor& colour);

}
