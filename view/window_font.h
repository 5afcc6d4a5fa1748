#pragma once

#include <QFont>

namespace tumblekast {

// The face the game's windows and drawing surfaces use: "MS Sans Serif" at
// 8 points, 11 pixels high, for which every layout of the game was made.
// Linux has no such font; Wine ships a bitmap copy of it, and where that is
// missing a scalable sans of the same height stands in. The size is given in
// pixels so that the layout does not move with the screen's dots per inch.
QFont windowFont();

}
