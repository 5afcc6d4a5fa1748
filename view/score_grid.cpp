#include "score_grid.h"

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
    m_image.fill(Paper);
}

void ScoreGrid::paintEmptyGrid()
{
    QPainter painter(&m_image);
    painter.fillRect(m_image.rect(), Paper);
    painter.setPen(QPen(LineColour, 1));
    // The lines stop one pixel short of the edge, as the ends of lines
    // always did on the desktop this sheet was drawn for; the last column
    // line closes the grid on the right.
    for (int i = 0; i <= ScoreRowCount; ++i)
        painter.drawLine(0, RowHeight * i, GridWidth - 2, RowHeight * i);
    for (int i = 0; i <= PlayerCount; ++i)
        painter.drawLine(ColumnWidth * i, 0, ColumnWidth * i, GridHeight - 1);
    update();
}

void ScoreGrid::writeNumber(int row, int right, int number, bool bold)
{
    QFont font = windowFont();
    font.setBold(bold);
    const QString text = QString::number(number);
    const int width = textWidth(font, text);
    const QRect box(right - width, RowHeight * row - TextOffset, width, QFontMetrics(font).height());

    // Text is written opaque: its white box covers whatever was there, which
    // is how a growing Sum or Total replaces its old value.
    QPainter painter(&m_image);
    painter.fillRect(box, Paper);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    drawText(painter, box.topLeft(), text);
    update(box);
}

void ScoreGrid::paintEvent(QPaintEvent* event)
{
    QPainter(this).drawImage(event->rect(), m_image, event->rect());
}

}
