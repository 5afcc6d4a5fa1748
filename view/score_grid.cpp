#include "score_grid.h"

#include "device_pixels.h"
#include "readable_ink.h"
#include "window_font.h"

#include <QPaintEvent>
#include <QPainter>

namespace tumblekast {

namespace {

// Text stands 2 pixels below the upper line of its row.
constexpr int TextOffset = ScoreGrid::RowHeight - 2;
const QColor LineColour { 128, 128, 255 };
const QColor Paper { Qt::white };

}

ScoreGrid::ScoreGrid(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(GridWidth, GridHeight);
}

void ScoreGrid::paintEmptyGrid()
{
    m_writes.clear();
    update();
}

void ScoreGrid::writeNumber(int row, int right, int number, bool bold)
{
    m_writes.push_back({ row, right, number, bold });
    update(box(m_writes.back(), windowFont(bold, devicePixelRatioF())));
}

QSize ScoreGrid::deviceSize(qreal ratio) const
{
    return { DevicePixels::at(GridWidth, ratio), DevicePixels::at(GridHeight, ratio) };
}

QImage ScoreGrid::image() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image(deviceSize(ratio), QImage::Format_RGB32);
    QPainter painter(&image);
    paintGrid(painter, ratio);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

void ScoreGrid::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    DevicePixels::paintOneForOne(painter, deviceSize(ratio), size(),
        [this, ratio](QPainter& onDevice) { paintGrid(onDevice, ratio); });
}

// Paints on a painter that draws in device pixels from the grid's corner.
void ScoreGrid::paintGrid(QPainter& painter, qreal ratio) const
{
    const QSize device = deviceSize(ratio);
    painter.fillRect(QRect(QPoint(), device), Paper);
    // The lines stop one pixel short of the edge, as the ends of lines
    // always did on the desktop this sheet was drawn for; the last column
    // line closes the grid on the right. All are equally wide in device
    // pixels, and the last ones end at the grid's edge.
    const int line = DevicePixels::lineWidth(ratio);
    const int lineEnd = DevicePixels::at(GridWidth - 1, ratio);
    for (int i = 0; i <= ScoreRowCount; ++i) {
        const int y = i == ScoreRowCount ? device.height() - line : DevicePixels::at(RowHeight * i, ratio);
        painter.fillRect(0, y, lineEnd, line, LineColour);
    }
    for (int i = 0; i <= PlayerCount; ++i) {
        const int x = i == PlayerCount ? device.width() - line : DevicePixels::at(ColumnWidth * i, ratio);
        painter.fillRect(x, 0, line, device.height(), LineColour);
    }
    for (const Write& write : m_writes)
        paintNumber(painter, write, ratio);
}

QRect ScoreGrid::box(const Write& write, const QFont& font)
{
    const int width = textWidth(font, QString::number(write.number));
    return { write.right - width, RowHeight * write.row - TextOffset, width, LineHeight };
}

void ScoreGrid::paintNumber(QPainter& painter, const Write& write, qreal ratio) const
{
    const QFont font = windowFont(write.bold, ratio);
    const QRect logical = box(write, font);
    // Text is written opaque: its white box covers whatever was there, which
    // is how a growing Sum or Total replaces its old value.
    painter.fillRect(DevicePixels::rect(logical, ratio), Paper);
    painter.save();
    painter.scale(ratio, ratio);
    painter.setFont(font);
    // The paper stays white under a dark desktop, whose own text colour
    // would vanish on it.
    painter.setPen(readableOn(Paper, palette().color(QPalette::Active, QPalette::WindowText)));
    drawText(painter, logical.topLeft(), QString::number(write.number));
    painter.restore();
}

}
