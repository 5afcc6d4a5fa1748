#pragma once

class QWidget;

namespace tumblekast {

// Places a dialog in the middle of the screen its owner stands on (the
// primary screen without an owner), wherever the owner stands on it. A window
// is placed by its frame, which the window manager draws only once the
// dialog is shown; the owner's frame, drawn by the same window manager,
// stands in for it. Where the desktop places windows itself (Wayland), the
// owner lets it put the dialog over the owner instead.
void centreOnScreen(QWidget& dialog);

}
