/*
 * Helpers that let the view tests compare what is drawn with what is expected. Logical rectangles
 * become device rectangles by rounding each edge at the image's ratio. allOf and showsDie read an
 * image through that conversion, and showsDie matches a copied square against a die picture that
 * DiceImages draws afresh at the same ratio. expectedTable builds the whole table at ratio 1, and
 * onScreen grabs a widget's part of its window from the screen.
 */
#include "table_probe.h"

#include "dice_images.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <map>

namespace tumblekast::probe {

QRect devicePixels(const QRect& logical, qreal ratio)
{
    // Each edge is rounded to the nearest device pixel, halves up, rather than scaling the width.
    // So neighbouring rectangles meet without gap or overlap. At ratio 1.5, left 1 and width 3
    // give edges 2 and floor(6.5) = 6, so device pixels 2 to 5.
    const auto at = [ratio](int v) { return int(std::floor(v * ratio + 0.5)); };
    return QRect(QPoint(at(logical.left()), at(logical.top())),
        QPoint(at(logical.left() + logical.width()) - 1, at(logical.top() + logical.height()) - 1));
}

bool allOf(const QImage& image, const QRect& rect, QRgb colour)
{
    const QRect device = devicePixels(rect, image.devicePixelRatio());
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

QImage diePicture(int index, qreal ratio)
{
    // One DiceImages is made per ratio, built from that ratio on first request and kept for the
    // rest of the run.
    static std::map<qreal, DiceImages> dice;
    const DiceImages& images = dice.try_emplace(ratio, ratio).first->second;
    const int size = devicePixels(QRect(0, 0, DiceImages::Size, DiceImages::Size), ratio).width();
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    images.Draw(painter, 0, 0, index);
    return picture;
}

bool showsDie(const QImage& image, QPoint topLeft, int index)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect square = devicePixels(QRect(topLeft, QSize(DiceImages::Size, DiceImages::Size)), ratio);
    QImage shown = image.copy(square);
    // The copy's ratio is reset to 1 to match the picture from diePicture, which is drawn with the
    // default ratio.
    shown.setDevicePixelRatio(1);
    return shown == diePicture(index, ratio);
}

QImage expectedTable(const DiceRow& dice, const MarkRow& marks)
{
    QImage table(441, 81, QImage::Format_RGB32);
    table.fill(Black);
    QPainter painter(&table);
    painter.fillRect(1, 1, 439, 79, QColor::fromRgb(TableGreen));
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const int face = dice[slot];
        // Face 0 leaves the slot empty, so only the green shows there.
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
