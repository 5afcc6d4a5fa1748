/*
 * Paints a flat tool button by hand. At rest it has no edge; under the mouse, while enabled, it
 * shows a raised edge, and while held down a sunken one. The icon and caption are stacked and
 * centred together as one block, and both shift one pixel down and right when pressed. A disabled
 * caption is drawn etched, as a light copy under dark text.
 */
#include "flat_button.h"

#include "access_key_text.h"
#include "window_font.h"

#include <QPainter>

namespace tumblekast {

FlatButton::FlatButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    // The button never takes the keyboard focus, whether by click or by Tab.
    setFocusPolicy(Qt::NoFocus);
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawEdge(painter);

    const QPixmap picture = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QSize pictureSize = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    // An empty caption takes no room, so an icon alone is centred on the full height.
    const int captionHeight = text().isEmpty() ? 0 : LineHeight;
    // Held down, the content moves one pixel to the lower right, into the edge.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
    // The icon and caption are centred as one block: a 40-pixel button with a 16-pixel icon and no
    // caption puts the icon's top at 12.
    const int top = (height() - pictureSize.height() - captionHeight) / 2;
    if (!picture.isNull())
        painter.drawPixmap(QPoint((width() - pictureSize.width()) / 2, top) + shift, picture);
    if (captionHeight > 0)
        drawCaption(painter, QRect(0, top + pictureSize.height(), width(), captionHeight).translated(shift));
}

void FlatButton::drawEdge(QPainter& painter) const
{
    const bool down = isDown();
    // A disabled button under the mouse shows no edge, but a pressed one always does.
    if (!down && !(underMouse() && isEnabled()))
        return;
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    // Light at the top and left over dark at the bottom and right looks raised; pressing swaps the
    // two colours so the edge looks sunken.
    painter.setPen(palette().color(down ? QPalette::Dark : QPalette::Light));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(palette().color(down ? QPalette::Light : QPalette::Dark));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
}

void FlatButton::drawCaption(QPainter& painter, const QRect& cell) const
{
    constexpr int Flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip;
    // The baseline stands where the layout's line has it, whatever the face.
    const QRect line = cell.translated(0, Baseline - fontMetrics().ascent());
    // Each pass lays the text out with the toolkit's own underline hidden, then adds the thin
    // access-key underline in the same colour.
    const auto write = [&](const QRect& at, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(at, withoutUnderline(Flags), text());
        drawAccessKeyUnderline(painter, at, Flags, text(), colour);
    };
    // The light copy, one pixel down and to the right, shows only where the dark text drawn over
    // it does not cover it.
    if (!isEnabled()) {
        write(line.translated(1, 1), palette().color(QPalette::Light));
        write(line, palette().color(QPalette::Dark));
    } else {
        write(line, palette().color(QPalette::ButtonText));
    }
}

}
