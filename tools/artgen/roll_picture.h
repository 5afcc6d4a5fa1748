#pragma once

#include <QImage>

namespace artgen {

// The roll button's two pictures side by side, 192 x 86 times `scale`: on the
// left the cup in colour for the enabled button, on the right the same in a
// couple of dozen greys for the disabled one. The button treats the colour of
// each picture's bottom-left pixel as see-through: peach on the left, on the
// right the light grey that the white of the dice turns into.
QImage makeRollPicture(int scale);

}
