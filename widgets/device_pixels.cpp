#include "device_pixels.h"

#include "look.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>

#include <array>
#include <cmath>

namespace tumblekast::DevicePixels {

qreal highestRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

int lineWidth(qreal ratio)
{
    return std::max(1, int(std::floor(ratio + 0.01)));
}

namespace {

// Along one axis, the parts of the image and where they go: all but the
// last line, the pixel before the last line once more, and the last line
// at the widget's end.
struct Part {
    int from;
    int length;
    int to;
};

std::array<Part, 3> partsAlong(int image, int widget, int line)
{
    return { { { 0, image - line, 0 }, { image - line - 1, 1, widget - line - 1 }, { image - line, line, widget - line } } };
}

struct Placement {
    // Device pixels the widget spans.
    QSize span;
    int line;
};

// Sets the painter to draw in device pixels from the device pixel where the
// window system starts the widget.
Placement placeOnDevice(QPainter& painter, QSize logical)
{
    painter.resetTransform();
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    const QPoint origin(qRound(toDevice.dx()), qRound(toDevice.dy()));
    painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * toDevice.inverted());
    const QSize span(qRound(toDevice.dx() + logical.width() * ratio) - origin.x(),
        qRound(toDevice.dy() + logical.height() * ratio) - origin.y());
    return { span, lineWidth(ratio) };
}

}

void drawOneForOne(QPainter& painter, const QImage& image, QSize logical)
{
    const auto [span, line] = placeOnDevice(painter, logical);
    QImage plain = image;
    plain.setDevicePixelRatio(1);
    for (const Part& row : partsAlong(plain.height(), span.height(), line)) {
        for (const Part& column : partsAlong(plain.width(), span.width(), line))
            painter.drawImage(QPoint(column.to, row.to), plain, QRect(column.from, row.from, column.length, row.length));
    }
}

void paintOneForOne(QPainter& painter, QSize device, QSize logical, const std::function<void(QPainter&)>& paint)
{
    const auto [span, line] = placeOnDevice(painter, logical);
    if (span == device) {
        paint(painter);
        return;
    }
    for (const Part& row : partsAlong(device.height(), span.height(), line)) {
        for (const Part& column : partsAlong(device.width(), span.width(), line)) {
            painter.save();
            painter.setClipRect(QRect(column.to, row.to, column.length, row.length), Qt::IntersectClip);
            painter.translate(column.to - column.from, row.to - row.from);
            paint(painter);
            painter.restore();
        }
    }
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
    const QString file = QString::fromStdString(look::pictureFile(name, scale));
    // A language's folder is named as its catalogue is: "sv", or "pt_BR"
    // where the catalogue is of one country's language.
    const QLocale language;
    for (const QString& folder : { language.name(), QLocale::languageToCode(language.language()) }) {
        const QString translated = QStringLiteral(":/images/%1/%2").arg(folder, file);
        if (QFile::exists(translated))
            return translated;
    }
    return QStringLiteral(":/images/") + file;
}

}
