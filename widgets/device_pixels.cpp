#include "device_pixels.h"

#include "look.h"

#include <QGuiApplication>

#include <cmath>

namespace tumblekast::DevicePixels {

qreal ratio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QImage image(QSize logical, qreal ratio, QImage::Format format)
{
    QImage result(at(logical.width(), ratio), at(logical.height(), ratio), format);
    result.setDevicePixelRatio(ratio);
    return result;
}

QImage canvas(QImage& image)
{
    return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}

int pictureScale(qreal ratio)
{
    return std::clamp(int(std::ceil(ratio - 0.01)), 1, look::PictureScales.back());
}

QString pictureResource(std::string_view name, int scale)
{
    return QStringLiteral(":/images/") + QString::fromStdString(look::pictureFile(name, scale));
}

}
