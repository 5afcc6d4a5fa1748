/*
 * Paints the widget as a black-outlined rectangle in its brush colour.
 */
#include "shape.h"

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
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_brushColour);
    // Shrunk by a pixel so that the outline's right and bottom edges stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}
