#pragma once

#include <QImage>

namespace artgen {

// The thirty dice pictures, 64 x 64 each times `scale`, face f of block b at
// column f - 1 and row b: block 0 the plain die, blocks 1 to 3 the die
// shrinking towards its marked look, block 4 the marked die at half size.
QImage makeDiceSheet(int scale);

}
