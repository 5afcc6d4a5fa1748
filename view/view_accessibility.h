#pragma once

namespace tumblekast {

// Lets screen readers see what the game's own widgets draw (the dice, the
// scores and the sheet's captions) and press its buttons as a click does. It must run before any of those widgets
// is made, since an accessible interface, once asked for, is kept.
void installViewAccessibility();

}
