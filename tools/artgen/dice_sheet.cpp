#include "dice_sheet.h"

#include "colours.h"
#include "table_die.h"

namespace artgen {

namespace {

constexpr int Cell = 64;
constexpr int Faces = 6;
constexpr int Blocks = 5;
// Each block shrinks the die by 4 pixels on every side.
constexpr int InsetPerBlock = 4;

}

QImage makeDiceSheet()
{
    Layer sheet(Cell * Faces, Cell * Blocks, opaque(TableGreen));
    for (int face = 1; face <= Faces; ++face) {
        const Layer& die = tableDie(face);
        for (int block = 0; block < Blocks; ++block) {
            const int inset = InsetPerBlock * block;
            const QRectF target(Cell * (face - 1) + inset, Cell * block + inset, Cell - 2 * inset, Cell - 2 * inset);
            sheet.drawScaled(die, target);
        }
    }
    return sheet.toImage(TableGreen);
}

}
