#pragma once

#include <QImage>

namespace artgen {

// The pictures of the sort and invert buttons, 96 x 96 times `scale`: dice on
// the table green, white arrows and a white caption, every pixel opaque.
QImage makeSortPicture(int scale);
QImage makeInvertPicture(int scale);

}
