/*
 * Paints the widget as a rectangle filled with its brush colour under a black outline, and
 * repaints whenever that colour is set.
 */
#include "shape.h"

#include "pixel_lines.h"

#include <QPainter>

namespace tumblekast {

Shape::Shape(QColor brushColour, QWidget* parent)
    : QWidget(parent)
    , m_brushColour(brushColour)
{
}

void Shape::setBrushColour(QColor colour)
{
    m_brushColour = colour;
    // Schedules a repaint so the new colour shows.
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_brushColour);
    // Drawn after the fill so the fill cannot cover the outline.
    fillOutline(painter, rect(), Qt::black);
}

}
