#pragma once

#include <QColor>
#include <QPoint>

class QPainter;
class QRect;

namespace tumblekast {

// Lines of the classic look, filled on whole device pixels rather than
// stroked: on a screen with more device pixels to the logical one a stroked
// line straddles pixel edges and blurs, and a logical pixel covers one device
// pixel here and two there. So every line is as many device pixels wide as
// the ratio holds whole ones, wherever it stands, and its place is counted
// from the device pixel where the window system starts the widget.

// Where a line keeps within its logical pixel when that has more device
// pixels than the line: a line along a widget's far edge keeps to the end,
// so that it ends where the widget does.
enum class LineAnchor { Start, End };

// A horizontal or vertical line from `from` to `to`, both ends included.
void fillLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour, LineAnchor anchor = LineAnchor::Start);
// The outline of a rectangle, its top and left edges in `topLeft`, its
// bottom and right edges in `bottomRight`, `inset` line widths inside the
// rectangle's edges; the outer edges meet the rectangle's own.
void fillEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight, int inset = 0);
void fillOutline(QPainter& painter, const QRect& rect, const QColor& colour);
// A horizontal line in `first` from `left` to `right` on the row `top`, with
// one in `second` right beneath it that stops a pixel short of `right`: the
// etched rule of the classic look.
void fillRule(QPainter& painter, int left, int right, int top, const QColor& first, const QColor& second);

}
