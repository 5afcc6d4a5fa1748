#include "dice_sheet.h"

#include "colours.h"
#include "table_die.h"

namespace artgen {

namespace {

constexpr int Cell = tumblekast::look::DieSize;
constexpr int Faces = 6;
constexpr int Blocks = 5;
// Each block shrinks the die by 4 pixels on every side.
constexpr int InsetPerBlock = 4;

}

QImage makeDiceSheet(int scale)
{
    const int cell = Cell * scale;
    Layer sheet(cell * Faces, cell * Blocks, opaque(TableGreen));
    for (int face = 1; face <= Faces; ++face) {
        // The larger sheets get a die rendered for their size; the game's own
        // sheet shares the one every small picture uses.
        const Layer larger = scale == 1 ? Layer(0, 0) : renderTableDie(face, scale);
        const Layer& die = scale == 1 ? tableDie(face) : larger;
        for (int block = 0; block < Blocks; ++block) {
            const int inset = InsetPerBlock * block * scale;
            const QRectF target(cell * (face - 1) + inset, cell * block + inset, cell - 2 * inset, cell - 2 * inset);
            sheet.drawScaled(die, target);
        }
    }
    return sheet.toImage(TableGreen);
}

}
