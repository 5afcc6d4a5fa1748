#pragma once

#include <functional>

class QWidget;

namespace tumblekast {

// Carries out a screen reader's press on a control the way a click arrives:
// while the game is busy it waits at the window's input gate behind the
// input before it. The reader gets its answer at once, even when the press
// opens a box. While a box blocks the control's window the press is dropped,
// as the click would be.
void pressLikeAClick(QWidget* control, std::function<void()> press);

}
