#include "flat_button.h"

#include "access_key_text.h"
#include "device_pixels.h"
#include "pixel_lines.h"
#include "readable_ink.h"
#include "window_font.h"

#include <QPainter>

namespace tumblekast {

FlatButton::FlatButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void FlatButton::setBackdrop(const QColor& colour)
{
    m_backdrop = colour;
    update();
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawEdge(painter);

    const QPixmap picture = pictureForScreen();
    const QSize pictureSize = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    const int captionHeight = text().isEmpty() ? 0 : LineHeight;
    // Held down, the content moves one pixel to the lower right, into the edge.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
    const int top = (height() - pictureSize.height() - captionHeight) / 2;
    if (!picture.isNull())
        painter.drawPixmap(QPoint((width() - pictureSize.width()) / 2, top) + shift, picture);
    if (captionHeight > 0)
        drawCaption(painter, QRect(0, top + pictureSize.height(), width(), captionHeight).translated(shift));
}

// The picture in the device pixels of the screen. Between the ratios the
// pictures are made for, the next larger one is asked for by its own ratio:
// asked for the screen's, one toolkit hands out the smaller, which would be
// enlarged, and another the larger, which drawn as it is would lose every
// other row of pixels. Shrunk smoothly first, it keeps them all.
QPixmap FlatButton::pictureForScreen() const
{
    const qreal ratio = devicePixelRatioF();
    const QPixmap picture = icon().pixmap(iconSize(), DevicePixels::pictureScale(ratio), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (picture.isNull() || qFuzzyCompare(picture.devicePixelRatio(), ratio))
        return picture;
    QPixmap shrunk = picture.scaled(picture.deviceIndependentSize().toSize() * ratio, Qt::IgnoreAspectRatio,
        Qt::SmoothTransformation);
    shrunk.setDevicePixelRatio(ratio);
    return shrunk;
}

void FlatButton::drawEdge(QPainter& painter) const
{
    const bool down = isDown();
    if (!down && !(underMouse() && isEnabled()))
        return;
    const QColor topLeft = palette().color(down ? QPalette::Dark : QPalette::Light);
    const QColor bottomRight = palette().color(down ? QPalette::Light : QPalette::Dark);
    // One pixel inside the right and bottom edges, as the classic desktop
    // drew it.
    fillEdges(painter, rect().adjusted(0, 0, -1, -1), topLeft, bottomRight);
}

void FlatButton::drawCaption(QPainter& painter, const QRect& cell) const
{
    constexpr int Flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip;
    // The baseline stands where the layout's line has it, whatever the face.
    const QRect line = cell.translated(0, Baseline - fontMetrics().ascent());
    const auto write = [&](const QRect& at, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(at, withoutUnderline(Flags), text());
        drawAccessKeyUnderline(painter, at, Flags, text(), colour);
    };
    // An enabled caption looks the same whether its window is active or
    // not; only a disabled one is greyed.
    const QColor background = m_backdrop.value_or(colourBehind(*this));
    const QColor ink = readableOn(background, palette().color(QPalette::Active, QPalette::ButtonText));
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    if (isEnabled()) {
        write(line, ink);
    } else if (embossStandsApart(background, ink, dark, light)) {
        write(line.translated(1, 1), light);
        write(line, dark);
    } else {
        write(line, greyedOn(background, ink));
    }
}

}
