#include "roll_picture.h"

#include "cup_scene.h"
#include "palette.h"

#include <QPainter>

namespace artgen {

namespace {

constexpr int HalfWidth = 96;
constexpr int Height = 86;
constexpr QRgb Peach = 0xFFFFAD7F; // 255, 173, 127: the plate behind the button
// The peach corner is a quarter disc this wide, about two dozen pixels.
constexpr double CornerRadius = 5.6;
// The colour picture holds about as many colours as an 8-bit palette would
// after the see-through one; the grey picture two dozen levels.
constexpr int Colours = 230;
constexpr int GreyLevels = 24;
// Spaced so that one of them is exactly the see-through grey 189, which the
// peach corner turns into.
constexpr int FirstGrey = 2;
constexpr int GreyStep = 11;

bool inPeachCorner(int x, int y)
{
    const double dx = x + 0.5;
    const double dy = Height - y - 0.5;
    return dx * dx + dy * dy < CornerRadius * CornerRadius;
}

// The scene fades to peach in the lower left; only the corner may carry the
// exact see-through colour, or the plate would show through holes elsewhere.
QImage colourPicture()
{
    QImage picture = renderCupScene(HalfWidth, Height).toImage({});
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < HalfWidth; ++x) {
            if (inPeachCorner(x, y))
                picture.setPixel(x, y, Peach);
            else if (picture.pixel(x, y) == Peach)
                picture.setPixel(x, y, Peach - 1);
        }
    }
    return picture;
}

QImage greyPicture(const QImage& colour)
{
    QImage grey(colour.size(), QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < HalfWidth; ++x) {
            const QRgb c = colour.pixel(x, y);
            const double luma = 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
            const int level = std::clamp(int(std::lround((luma - FirstGrey) / GreyStep)), 0, GreyLevels - 1);
            const int value = FirstGrey + GreyStep * level;
            grey.setPixel(x, y, qRgb(value, value, value));
        }
    }
    return grey;
}

}

QImage makeRollPicture()
{
    const QImage colour = reduceColours(colourPicture(), Colours, { Peach });
    QImage picture(2 * HalfWidth, Height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.drawImage(0, 0, colour);
    painter.drawImage(HalfWidth, 0, greyPicture(colour));
    return picture;
}

}
