#include "table_probe.h"

#include "dice_images.h"

#include <QPainter>

namespace tumblekast::probe {

bool allOf(const QImage& image, const QRect& rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

QImage diePicture(int index)
{
    static const DiceImages dice;
    QImage picture(DiceImages::Size, DiceImages::Size, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    dice.Draw(painter, 0, 0, index);
    return picture;
}

bool showsDie(const QImage& image, QPoint topLeft, int index)
{
    return image.copy(QRect(topLeft, QSize(DiceImages::Size, DiceImages::Size))) == diePicture(index);
}

}
