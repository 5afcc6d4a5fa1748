#include "button_pictures.h"

#include "device_pixels.h"
#include "embedded_picture.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace tumblekast {

namespace {

// The scales of the pictures to load: 1x, which is the button's size, and
// every set up to the finest screen's, for the window may move between
// screens of different ratios.
std::vector<int> scalesToLoad()
{
    std::vector<int> scales;
    for (int scale = 1; scale <= DevicePixels::pictureScale(DevicePixels::highestRatio()); ++scale)
        scales.push_back(scale);
    return scales;
}

// A picture the program was built without is a mistake in its build: it is
// named on standard error, and the button shows its text alone.
QImage picture(std::string_view name, int scale)
{
    const QString resource = DevicePixels::pictureResource(name, scale);
    QImage image = embeddedPicture(qPrintable(resource));
    if (image.isNull())
        qWarning("The picture %s is missing", qPrintable(resource));
    image.setDevicePixelRatio(scale);
    return image;
}

QPixmap withClearBottomLeft(const QImage& image)
{
    const QRgb clear = image.pixel(0, image.height() - 1) | 0xff000000u;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] | 0xff000000u) == clear)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(result);
}

}

void setRollPicture(QToolButton& button, std::string_view name)
{
    QIcon icon;
    for (const int scale : scalesToLoad()) {
        const QImage both = picture(name, scale);
        if (both.isNull())
            continue;
        const int half = both.width() / 2;
        icon.addPixmap(withClearBottomLeft(both.copy(0, 0, half, both.height())), QIcon::Normal);
        icon.addPixmap(withClearBottomLeft(both.copy(half, 0, half, both.height())), QIcon::Disabled);
        if (scale == 1)
            button.setIconSize(QSize(half, both.height()));
    }
    button.setIcon(icon);
}

QIcon plainPicture(std::string_view name)
{
    QIcon icon;
    for (const int scale : scalesToLoad())
        icon.addPixmap(QPixmap::fromImage(picture(name, scale)));
    return icon;
}

void setPlainPicture(QToolButton& button, std::string_view name)
{
    const QIcon icon = plainPicture(name);
    const QList<QSize> sizes = icon.availableSizes();
    button.setIcon(icon);
    if (sizes.isEmpty())
        return;
    button.setIconSize(*std::min_element(sizes.begin(), sizes.end(),
        [](QSize a, QSize b) { return a.width() < b.width(); }));
}

}
