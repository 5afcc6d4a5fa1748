#include "dice_images.h"

#include "embedded_picture.h"

#include <QPainter>

namespace tumblekast {

namespace {

constexpr int FacesPerBlock = 6;

}

DiceImages::DiceImages()
    // The table image is RGB32 too, so drawing a die is a plain copy.
    : m_sheet(embeddedPicture(":/images/dice.png").convertToFormat(QImage::Format_RGB32))
{
    Q_ASSERT(m_sheet.width() == FacesPerBlock * Size && m_sheet.height() == Count / FacesPerBlock * Size);
}

void DiceImages::Draw(QPainter& painter, int x, int y, int index) const
{
    if (index < 0 || index >= Count)
        return;
    const QRect source(index % FacesPerBlock * Size, index / FacesPerBlock * Size, Size, Size);
    painter.drawImage(QPoint(x, y), m_sheet, source);
}

}
