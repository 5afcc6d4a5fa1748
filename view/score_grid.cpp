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
    , m_ratio(devicePixelRatioF())
    , m_image(DevicePixels::image({ GridWidth, GridHeight }, m_ratio, QImage::Format_RGB32))
{
    setFixedSize(GridWidth, GridHeight);
    m_image.fill(Paper);
}

void ScoreGrid::paintEmptyGrid()
{
    m_writes.clear();
    drawEmptyGrid();
    update();
}

void ScoreGrid::drawEmptyGrid()
{
    m_image.fill(Paper);
    // The lines stop one pixel short of the edge, as the ends of lines
    // always did on the desktop this sheet was drawn for; the last column
    // line closes the grid on the right. All are equally wide in device
    // pixels, and the last ones end at the image's edge.
    QImage canvas = DevicePixels::canvas(m_image);
    QPainter painter(&canvas);
    const int line = DevicePixels::lineWidth(m_ratio);
    const int lineEnd = DevicePixels::at(GridWidth - 1, m_ratio);
    for (int i = 0; i <= ScoreRowCount; ++i) {
        const int y = i == ScoreRowCount ? canvas.height() - line : DevicePixels::at(RowHeight * i, m_ratio);
        painter.fillRect(0, y, lineEnd, line, LineColour);
    }
    for (int i = 0; i <= PlayerCount; ++i) {
        const int x = i == PlayerCount ? canvas.width() - line : DevicePixels::at(ColumnWidth * i, m_ratio);
        painter.fillRect(x, 0, line, canvas.height(), LineColour);
    }
}

// On a screen of another ratio the grid is drawn afresh in its device
// pixels, with everything written into it since it was painted empty.
void ScoreGrid::followScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    m_image = DevicePixels::image({ GridWidth, GridHeight }, m_ratio, QImage::Format_RGB32);
    drawEmptyGrid();
    for (const Write& write : m_writes)
        drawNumber(write);
}

void ScoreGrid::fill(const QRect& logical, const QColor& colour)
{
    QImage canvas = DevicePixels::canvas(m_image);
    QPainter(&canvas).fillRect(DevicePixels::rect(logical, m_ratio), colour);
}

void ScoreGrid::writeNumber(int row, int right, int number, bool bold)
{
    m_writes.push_back({ row, right, number, bold });
    update(drawNumber(m_writes.back()));
}

QRect ScoreGrid::drawNumber(const Write& write)
{
    const auto [row, right, number, bold] = write;
    const QFont font = windowFont(bold, m_ratio);
    const QString text = QString::number(number);
    const int width = textWidth(font, text);
    const QRect box(right - width, RowHeight * row - TextOffset, width, LineHeight);

    // Text is written opaque: its white box covers whatever was there, which
    // is how a growing Sum or Total replaces its old value.
    fill(box, Paper);
    QPainter painter(&m_image);
    painter.setFont(font);
    // The paper stays white under a dark desktop, whose own text colour
    // would vanish on it.
    painter.setPen(readableOn(Paper, palette().color(QPalette::Active, QPalette::WindowText)));
    drawText(painter, box.topLeft(), text);
    return box;
}

void ScoreGrid::paintEvent(QPaintEvent* event)
{
    followScreen();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    DevicePixels::drawOneForOne(painter, m_image, size());
}

}
