/*
 * Each function builds a DeviceGrid from the painter and turns its logical coordinates into whole
 * device pixels, counted from the widget's rounded device origin. It sizes lines by lineWidth and
 * fills the device rectangle through the painter's inverted device transform. fillOutline is
 * fillEdges with one colour.
 */
#include "pixel_lines.h"

#include "device_pixels.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace tumblekast {

namespace {

// The painter's logical pixels as the device lays them out: the device pixel
// where the painted widget starts, as the window system rounds it, and the
// ratio.
class DeviceGrid {
public:
    explicit DeviceGrid(const QPainter& painter)
        : m_toDevice(painter.deviceTransform())
        , m_ratio(m_toDevice.m11())
        , m_origin(int(std::lround(m_toDevice.dx())), int(std::lround(m_toDevice.dy())))
        , m_lineWidth(DevicePixels::lineWidth(m_ratio))
    {
    }

    // The offset is rounded apart from the origin, so one logical distance takes the same device
    // pixels wherever the widget sits.
    int x(int logical) const { return m_origin.x() + DevicePixels::at(logical, m_ratio); }
    int y(int logical) const { return m_origin.y() + DevicePixels::at(logical, m_ratio); }
    int lineWidth() const { return m_lineWidth; }

    // Fills device pixels through a painter that counts logical ones.
    void fill(QPainter& painter, const QRect& device, const QColor& colour) const
    {
        // Mapping the device rectangle back through the inverse lets fillRect, which counts
        // logical pixels, cover exactly those device pixels.
        painter.fillRect(m_toDevice.inverted().mapRect(QRectF(device)), colour);
    }

private:
    QTransform m_toDevice;
    qreal m_ratio = 1;
    QPoint m_origin;
    int m_lineWidth = 1;
};

}

void fillLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour, LineAnchor anchor)
{
    const DeviceGrid grid(painter);
    const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint bottomRight(std::max(from.x(), to.x()), std::max(from.y(), to.y()));
    int left = grid.x(topLeft.x());
    int top = grid.y(topLeft.y());
    // Taking the next coordinate includes the end pixel: at ratio 1.5, x from 2 to 4 covers device
    // pixels 3 up to 8.
    int right = grid.x(bottomRight.x() + 1);
    int bottom = grid.y(bottomRight.y() + 1);
    const bool end = anchor == LineAnchor::End;
    // Equal x makes the line vertical, and it is trimmed to one line width across. At ratio 1.5,
    // logical 2 spans device pixels 3 and 4, and the width is 1, so Start keeps 3 and End keeps 4.
    if (topLeft.x() == bottomRight.x())
        (end ? left = right - grid.lineWidth() : right = left + grid.lineWidth());
    else
        (end ? top = bottom - grid.lineWidth() : bottom = top + grid.lineWidth());
    grid.fill(painter, QRect(left, top, right - left, bottom - top), colour);
}

void fillEdges(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight, int inset)
{
    const DeviceGrid grid(painter);
    const int width = grid.lineWidth();
    // The inset moves every edge inward by whole line widths.
    const int left = grid.x(rect.left()) + inset * width;
    const int top = grid.y(rect.top()) + inset * width;
    const int right = grid.x(rect.right() + 1) - inset * width;
    const int bottom = grid.y(rect.bottom() + 1) - inset * width;
    // The top and left edges stop one width short, so the bottomRight colour owns the top-right
    // and bottom-left corners.
    grid.fill(painter, QRect(left, top, right - width - left, width), topLeft);
    grid.fill(painter, QRect(left, top, width, bottom - width - top), topLeft);
    grid.fill(painter, QRect(left, bottom - width, right - left, width), bottomRight);
    grid.fill(painter, QRect(right - width, top, width, bottom - top), bottomRight);
}

void fillOutline(QPainter& painter, const QRect& rect, const QColor& colour)
{
    fillEdges(painter, rect, colour, colour);
}

void fillRule(QPainter& painter, int left, int right, int top, const QColor& first, const QColor& second)
{
    const DeviceGrid grid(painter);
    const int width = grid.lineWidth();
    const QRect line(grid.x(left), grid.y(top), grid.x(right + 1) - grid.x(left), width);
    grid.fill(painter, line, first);
    // The second line lies one width lower and loses the device pixels of logical pixel `right`,
    // since grid.x(right) minus grid.x(right + 1) is minus that pixel's width.
    grid.fill(painter, line.translated(0, width).adjusted(0, 0, grid.x(right) - grid.x(right + 1), 0), second);
}

}
