#pragma once

#include <QImage>
#include <QString>

namespace artgen {

// A small bold bitmap font for the captions of the big buttons, drawn pixel
// by pixel so the letters come out crisp and the same on every machine.
// Capitals and ascenders are 8 pixels tall, the other small letters 6; g, j
// and p reach 2 pixels below the line the others stand on.
namespace CaptionFont {

constexpr int Height = 8;
constexpr int Descent = 2;

// Whether every letter of `text` is in the font.
bool hasLetters(const QString& text);
bool hasDescenders(const QString& text);
int width(const QString& text);
// Draws `text` centred across the picture with its tallest letters on rows
// `top` to `top` + 7, every pixel of the letters grown to `scale` x `scale`
// and so `top` too.
void drawCentred(QImage& picture, const QString& text, int top, QRgb colour, int scale);

}

}
