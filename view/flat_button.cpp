#include "flat_button.h"

#include <QPainter>

namespace tumblekast {

FlatButton::FlatButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawEdge(painter);

    const QPixmap picture = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QSize pictureSize = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    const int captionHeight = text().isEmpty() ? 0 : fontMetrics().height();
    // Held down, the content moves one pixel to the lower right, into the edge.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
    const int top = (height() - pictureSize.height() - captionHeight) / 2;
    if (!picture.isNull())
        painter.drawPixmap(QPoint((width() - pictureSize.width()) / 2, top) + shift, picture);
    if (captionHeight > 0)
        drawCaption(painter, QRect(0, top + pictureSize.height(), width(), captionHeight).translated(shift));
}

void FlatButton::drawEdge(QPainter& painter) const
{
    const bool down = isDown();
    if (!down && !(underMouse() && isEnabled()))
        return;
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(down ? QPalette::Dark : QPalette::Light));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(palette().color(down ? QPalette::Light : QPalette::Dark));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
}

void FlatButton::drawCaption(QPainter& painter, const QRect& cell) const
{
    constexpr int Flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip;
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(cell.translated(1, 1), Flags, text());
        painter.setPen(palette().color(QPalette::Dark));
    } else {
        painter.setPen(palette().color(QPalette::ButtonText));
    }
    painter.drawText(cell, Flags, text());
}

}
