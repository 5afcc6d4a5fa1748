#pragma once

#include <QImage>
#include <QRect>

namespace tumblekast::probe {

// Pixel checks on the table image shared by the dice table tests.

constexpr QRgb TableGreen = 0xFF008000;
constexpr QRgb Black = 0xFF000000;

bool allOf(const QImage& image, const QRect& rect, QRgb colour);
// Whether the 64 x 64 square at `topLeft` holds dice picture `index`.
bool showsDie(const QImage& image, QPoint topLeft, int index);
QImage diePicture(int index);

}
