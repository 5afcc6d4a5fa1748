#pragma once

#include <string_view>

class QIcon;
class QToolButton;

namespace tumblekast {

// The pictures of the big buttons and the window, built into the program as
// ":/images/" + name + ".png" and, for finer screens, at 2x and 3x. Each
// comes at 1x and in the set made for the screen's ratio; the toolkit draws
// a ratio in between from the larger set, scaled down smoothly. A picture
// missing from the program is named on standard error, and the button keeps
// no picture and the size of one it had.

// The roll picture holds two images side by side: the left one for the
// enabled button, the right one for the disabled button. The colour of each
// image's own bottom-left pixel is see-through, so the plate behind the flat
// button shows.
void setRollPicture(QToolButton& button, std::string_view name);

// A picture shown as it is, with no see-through colour.
void setPlainPicture(QToolButton& button, std::string_view name);
QIcon plainPicture(std::string_view name);

}
