#include "device_pixels.h"

#include <QGuiApplication>

#include <cmath>

namespace tumblekast::DevicePixels {

namespace {

constexpr int LargestPictureScale = 3;

}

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
    return std::clamp(int(std::ceil(ratio - 0.01)), 1, LargestPictureScale);
}

QString pictureResource(const char* name, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral(":/images/") + QLatin1String(name) + suffix + QStringLiteral(".png");
}

}
