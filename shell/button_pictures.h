#pragma once

class QImage;
class QToolButton;

namespace tumblekast {

// The roll picture holds two images side by side: the left one for the
// enabled button, the right one for the disabled button. The colour of its
// bottom-left pixel is see-through in both, so the plate behind the flat
// button shows.
void setRollPicture(QToolButton& button, const QImage& picture);

// A picture shown as it is, with no see-through colour.
void setPlainPicture(QToolButton& button, const QImage& picture);

}
