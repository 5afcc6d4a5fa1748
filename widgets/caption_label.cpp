#include "caption_label.h"

#include "window_font.h"

#include <QPainter>

namespace tumblekast {

CaptionLabel::CaptionLabel(const QString& text, bool bold, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_bold(bold)
{
    setFont(windowFont(bold, devicePixelRatioF()));
}

void CaptionLabel::paintEvent(QPaintEvent*)
{
    // The face of the screen the caption is on, which may not be the one it
    // was made on.
    const QFont face = windowFont(m_bold, devicePixelRatioF());
    QPainter painter(this);
    painter.setFont(face);
    // A caption is never disabled, so it keeps its colour in an inactive window.
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    const int left = (width() - textWidth(face, m_text)) / 2;
    drawText(painter, { left, 0 }, m_text);
}

}
