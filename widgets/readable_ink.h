#pragma once

#include <QColor>

class QWidget;

namespace tumblekast {

// Text on the game's fixed colours (the white score paper, the peach plate)
// and the fixed colours of its texts (the blue links) meet the desktop's
// colours, which may be dark. These keep such text readable.

// How far apart two colours stand for the eye, as the web's accessibility
// guidelines measure it: 1 for the same colour, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// Text reads at this contrast at least.
constexpr double ReadableContrast = 4.5;

// `ink` where it reads on `background`; otherwise the same colour moved
// towards black or white, whichever the background is farther from, until
// it reads well, so a link stays blue and a dark theme's white text turns
// dark on white paper.
QColor readableOn(const QColor& background, const QColor& ink);

// A disabled caption is greyed the classic way, in `dark` over an emboss in
// `light`, where that tells it plainly from an enabled one in `ink` on
// `background` and still shows; a desktop's dark colours often do neither.
bool embossStandsApart(const QColor& background, const QColor& ink, const QColor& dark, const QColor& light);
// The colour of a disabled caption where the emboss would not do: most of
// the way from the enabled ink to the background.
QColor greyedOn(const QColor& background, const QColor& ink);

// The colour that shows behind a widget that paints no background of its
// own: that of the nearest parent that does, or of its window.
QColor colourBehind(const QWidget& widget);

}
