#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <string_view>

class QPainter;

namespace tumblekast {

// The game's layout is in logical pixels; a screen may show each of them
// with more device pixels (1.25, 1.5, 2, ...). The pictures the game draws
// into keep device pixels, so they stay sharp at any such ratio.
namespace DevicePixels {

// The highest ratio of the screens a window may move to; each window draws
// for the ratio of the screen it stands on.
qreal highestRatio();

// The device pixel where a logical coordinate starts; rounding the ends of a
// span alike gives each logical pixel whole device pixels.
constexpr int at(int logical, qreal ratio)
{
    const double device = logical * ratio + 0.5;
    const int truncated = int(device);
    return truncated > device ? truncated - 1 : truncated;
}
constexpr QRect rect(const QRect& logical, qreal ratio)
{
    const int left = at(logical.left(), ratio);
    const int top = at(logical.top(), ratio);
    return { left, top, at(logical.left() + logical.width(), ratio) - left, at(logical.top() + logical.height(), ratio) - top };
}

// How many device pixels wide a line one logical pixel wide is drawn: as
// many as every logical pixel has whole, so that all lines of a kind look
// alike and two side by side never overlap.
int lineWidth(qreal ratio);

// An image of the logical size at the ratio, marked with it, so painting it
// on a widget lays it on the device pixels one for one.
QImage image(QSize logical, qreal ratio, QImage::Format format);

// The same pixels as `image`, to draw on in device pixels: a painter on the
// image itself would scale everything by its ratio.
QImage canvas(QImage& image);

// Draws an image kept in device pixels one for one on a widget of the
// logical size, from the device pixel where the window system starts the
// widget. Drawn at the widget's logical origin instead, it would land between
// device pixels wherever that origin does, and its lines would come out one
// pixel wider here and narrower there. Where the widget's place gives it a
// device pixel more or less than the image has, the row and column before
// the image's last line are doubled or left out, so that line ends where
// the widget does.
void drawOneForOne(QPainter& painter, const QImage& image, QSize logical);
// Lays down what `paint` draws on an image of `device` pixels as
// `drawOneForOne` would lay down that image, without keeping it: `paint`
// gets a painter that draws in the image's device pixels.
void paintOneForOne(QPainter& painter, QSize device, QSize logical, const std::function<void(QPainter&)>& paint);

// The scale of the pictures drawn at a ratio: the set made for it or, for a
// ratio in between, the next larger one, scaled down smoothly. The pictures
// come at each of look.h's scales.
int pictureScale(qreal ratio);
// The resource of a picture at a scale: its file under ":/images/", or where
// the picture has words on it, the one in the folder of QLocale()'s language
// ("sv/sort.png") when there is one. The game sets QLocale() to the
// language it speaks.
QString pictureResource(std::string_view name, int scale);

}

}
