#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace tumblekast {

// The underline of an access key ("&Roll"), drawn the way link texts are
// underlined: one logical pixel thick, and as wide as its letter. The
// toolkit's own is two pixels thick and wider than the letter, and under a
// caption at the bottom of a button it runs into what lies below.
//
// Draw the text with `withoutUnderline(flags)`, which lays it out alike but
// leaves the access key plain, then its underline with the same rectangle,
// flags and text, in the painter's font.
int withoutUnderline(int flags);
// The text as shown: "&Roll (1st)" reads "Roll (1st)".
QString withoutAccessKeyMarks(const QString& text);
void drawAccessKeyUnderline(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour);

}
