#include "roll_picture.h"

#include "colours.h"
#include "cup_scene.h"
#include "palette.h"

#include <QPainter>

namespace artgen {

namespace {

constexpr int HalfWidth = 96;
constexpr int Height = 86;
constexpr QRgb Peach = toQRgb(PlatePeach);
// The peach corner is a quarter disc this wide, about two dozen pixels.
constexpr double CornerRadius = 5.6;
// The colour picture holds about as many colours as an 8-bit palette would
// after the see-through one; the grey picture two dozen levels.
constexpr int Colours = 230;
constexpr int GreyLevels = 24;
constexpr int FirstGrey = 2;
// The lightest grey is the see-through one. The disabled button lies on a
// plate of the button face, so the white of the dice and the corner show it
// and the grey picture looks whole, its dice as light as the window.
constexpr int SeeThroughGrey = 189;
// How bright a colour must be to turn into the lightest grey: about the white
// of the dice, lit by the warm light, and little else.
constexpr double WhiteLuma = 238;
// Rays per pixel, along each axis: the larger pictures need fewer to be as
// smooth, and the same number per logical pixel would take ages.
constexpr int SamplesAcrossAtScale[] = { 5, 3, 2 };

bool inPeachCorner(int x, int y, int height, double radius)
{
    const double dx = x + 0.5;
    const double dy = height - y - 0.5;
    return dx * dx + dy * dy < radius * radius;
}

// The scene fades to peach in the lower left; only the corner may carry the
// exact see-through colour, or the plate would show through holes elsewhere.
QImage colourPicture(int scale)
{
    const int width = HalfWidth * scale;
    const int height = Height * scale;
    QImage picture = renderCupScene(width, height, SamplesAcrossAtScale[scale - 1]).toImage({});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (inPeachCorner(x, y, height, CornerRadius * scale))
                picture.setPixel(x, y, Peach);
            else if (picture.pixel(x, y) == Peach)
                picture.setPixel(x, y, Peach - 1);
        }
    }
    return picture;
}

int greyOf(QRgb c)
{
    if ((c | 0xFF000000u) == Peach)
        return SeeThroughGrey;
    const double luma = 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
    const int level = std::clamp(int(std::lround(luma / WhiteLuma * (GreyLevels - 1))), 0, GreyLevels - 1);
    return FirstGrey + int(std::lround(double(SeeThroughGrey - FirstGrey) * level / (GreyLevels - 1)));
}

QImage greyPicture(const QImage& colour)
{
    QImage grey(colour.size(), QImage::Format_RGB32);
    for (int y = 0; y < colour.height(); ++y) {
        for (int x = 0; x < colour.width(); ++x) {
            const int value = greyOf(colour.pixel(x, y));
            grey.setPixel(x, y, qRgb(value, value, value));
        }
    }
    return grey;
}

}

QImage makeRollPicture(int scale)
{
    const QImage colour = reduceColours(colourPicture(scale), Colours, { Peach });
    QImage picture(2 * colour.width(), colour.height(), QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.drawImage(0, 0, colour);
    painter.drawImage(colour.width(), 0, greyPicture(colour));
    return picture;
}

}
