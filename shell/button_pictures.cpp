#include "button_pictures.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

namespace tumblekast {

namespace {

QPixmap withClearColour(const QImage& image, QRgb clear)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] | 0xff000000u) == (clear | 0xff000000u))
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(result);
}

}

void setRollPicture(QToolButton& button, const QImage& picture)
{
    const int half = picture.width() / 2;
    const QRgb clear = picture.pixel(0, picture.height() - 1);
    QIcon icon;
    icon.addPixmap(withClearColour(picture.copy(0, 0, half, picture.height()), clear), QIcon::Normal);
    icon.addPixmap(withClearColour(picture.copy(half, 0, half, picture.height()), clear), QIcon::Disabled);
    button.setIcon(icon);
    button.setIconSize(QSize(half, picture.height()));
}

void setPlainPicture(QToolButton& button, const QImage& picture)
{
    button.setIcon(QIcon(QPixmap::fromImage(picture)));
    button.setIconSize(picture.size());
}

}
