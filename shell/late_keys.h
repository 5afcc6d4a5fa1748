#pragma once

class QWidget;

namespace tumblekast {

// Keys that reach a box once it has closed, typed right after the key that
// closed it or held meanwhile by a screen reader, go on to the window the box
// returned to instead of being lost with the box.
void passLateKeysToOwner(QWidget& box);

}
