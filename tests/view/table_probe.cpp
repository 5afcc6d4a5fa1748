#include "table_probe.h"

#include "dice_images.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>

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

QImage expectedTable(const DiceRow& dice, const MarkRow& marks)
{
    QImage table(441, 81, QImage::Format_RGB32);
    table.fill(Black);
    QPainter painter(&table);
    painter.fillRect(1, 1, 439, 79, QColor::fromRgb(TableGreen));
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const int face = dice[slot];
        if (face != 0)
            painter.drawImage(slotCorner(slot), diePicture(marks[slot] ? marked(face) : plain(face)));
    }
    return table;
}

QImage onScreen(const QWidget& widget)
{
    const QWidget& window = *widget.window();
    const QPoint at = widget.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}
