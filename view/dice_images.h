#pragma once

#include "look.h"

#include <QImage>
#include <QRect>

class QPainter;

namespace tumblekast {

// The image list `ImglistDice`: thirty 64 x 64 dice pictures, face f of block
// b at index 6 * b + f - 1 (block 0 plain, blocks 1 to 3 the die shrinking,
// block 4 marked). Every picture is opaque, its felt the table green.
//
// The pictures are kept in device pixels for one ratio of device to logical
// pixels, taken from the set of pictures made for it. They are decoded when
// a die is first drawn: the game's first screen shows an empty table, and
// until the first roll the decoded sheet would only take memory. The first
// roll's first frame waits for them, before any die has moved, so no die
// stops on its way.
class DiceImages {
public:
    static constexpr int Count = 30;
    static constexpr int Size = look::DieSize;

    explicit DiceImages(qreal ratio = 1);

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
    // Null until a picture is first asked for.
    mutable QImage m_sheet;
};

}
