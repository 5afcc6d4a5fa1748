#pragma once

#include <QImage>

namespace artgen {

// The roll button's two pictures side by side, 192 x 86: on the left the cup
// in colour for the enabled button, on the right the same in a couple of dozen
// greys for the disabled one. The button treats the colour of the bottom-left
// pixel as see-through: peach on the left, a light grey on the right.
QImage makeRollPicture();

}
