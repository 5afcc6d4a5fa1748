#include "caption_label.h"

#include "window_font.h"

#include <QPainter>

namespace tumblekast {

CaptionLabel::CaptionLabel(const QString& text, bool bold, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
{
    setFont(windowFont(bold));
}

void CaptionLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A caption is never disabled, so it keeps its colour in an inactive window.
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    const int left = (width() - textWidth(font(), m_text)) / 2;
    drawText(painter, { left, 0 }, m_text);
}

}
