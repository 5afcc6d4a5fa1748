#pragma once

#include <functional>

class QWidget;

namespace tumblekast {

// Carries out a screen reader's press on a control the way a click arrives:
// as input that waits its turn in the event queue. The reader gets its answer
// at once, even when the press opens a box, and the game meets the press with
// the same rules as a click, mid-animation too. While a box blocks the
// control's window the press is dropped, as the click would be.
void pressLikeAClick(QWidget* control, std::function<void()> press);

}
