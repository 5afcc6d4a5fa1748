#pragma once

#include "look.h"

#include <QImage>
#include <QRect>

#include <future>

class QPainter;

namespace tumblekast {

// The image list `ImglistDice`: thirty 64 x 64 dice pictures, face f of block
// b at index 6 * b + f - 1 (block 0 plain, blocks 1 to 3 the die shrinking,
// block 4 marked). Every picture is opaque, its felt the table green.
//
// The pictures are kept in device pixels for one ratio of device to logical
// pixels, taken from the set of pictures made for it. They are decoded ahead
// on a thread of their own once asked to, or else when a die is first drawn:
// the game's first screen shows an empty table, and decoding them before it
// would delay the window.
class DiceImages {
public:
    static constexpr int Count = 30;
    static constexpr int Size = look::DieSize;

    explicit DiceImages(qreal ratio = 1);

    // Starts decoding the pictures on another thread, unless that has begun.
    void decodeAhead();
    bool decodingBegun() const { return m_sheet.valid(); }

    // Draws picture `index` with its top-left corner at the logical (x, y),
    // on a painter that draws in device pixels; an index outside 0 to 29
    // draws nothing, which is how an empty slot is drawn.
    void Draw(QPainter& painter, int x, int y, int index) const;
    // The picture with that index in device pixels, as `Draw` lays it down.
    QImage picture(int index) const;

private:
    QRect source(int index) const;
    const QImage& sheet() const;

    qreal m_ratio = 1;
    int m_cell = Size;
    // Not valid until decoding begins.
    mutable std::shared_future<QImage> m_sheet;
};

}
