#include "group_box.h"

#include "pixel_lines.h"
#include "readable_ink.h"

#include <QPainter>

namespace tumblekast {

namespace {

constexpr int TitleLeft = 8;

}

GroupBox::GroupBox(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
{
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    // An etched line is a shadow line with a light line one pixel down and
    // right of it.
    fillOutline(painter, frame.translated(1, 1), palette().color(QPalette::Light));
    fillOutline(painter, frame, palette().color(QPalette::Mid));

    const QRect caption(TitleLeft, 0, metrics.horizontalAdvance(m_title), metrics.height());
    painter.fillRect(caption, colourBehind(*this));
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop, m_title);
}

}
