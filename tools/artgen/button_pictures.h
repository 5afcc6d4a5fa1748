#pragma once

#include <QImage>
#include <QString>

namespace artgen {

// The pictures of the sort and invert buttons, 96 x 96 times `scale`: dice on
// the table green, white arrows and a white caption, every pixel opaque.
QImage makeSortPicture(int scale, const QString& caption);
QImage makeInvertPicture(int scale, const QString& caption);

// Why `caption` cannot stand in a picture (a letter the font lacks, or too
// wide to leave felt at both sides), or nothing.
QString captionFault(const QString& caption);

}
