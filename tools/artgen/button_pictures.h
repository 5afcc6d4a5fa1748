#pragma once

#include <QImage>

namespace artgen {

// The 96 x 96 pictures of the sort and invert buttons: dice on the table
// green, white arrows and a white caption, every pixel opaque.
QImage makeSortPicture();
QImage makeInvertPicture();

}
