#include "dice_images.h"

#include "device_pixels.h"
#include "embedded_picture.h"

#include <QPainter>

namespace tumblekast {

namespace {

constexpr int FacesPerBlock = 6;
constexpr int Blocks = DiceImages::Count / FacesPerBlock;

// A sheet made for a larger scale, each picture shrunk smoothly on its own so
// that no picture takes a colour from its neighbour.
QImage shrunkSheet(const QImage& sheet, int fromCell, int toCell)
{
    QImage shrunk(FacesPerBlock * toCell, Blocks * toCell, QImage::Format_RGB32);
    QPainter painter(&shrunk);
    for (int row = 0; row < Blocks; ++row) {
        for (int column = 0; column < FacesPerBlock; ++column) {
            const QImage picture = sheet.copy(column * fromCell, row * fromCell, fromCell, fromCell);
            painter.drawImage(column * toCell, row * toCell,
                picture.scaled(toCell, toCell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    return shrunk;
}

QImage sheetFor(qreal ratio, int cell)
{
    const int scale = DevicePixels::pictureScale(ratio);
    // The table image is RGB32 too, so drawing a die is a plain copy. The
    // sheet is drawn on device pixels as it is, whatever ratio its name says.
    QImage sheet = embeddedPicture(qPrintable(DevicePixels::pictureResource(look::DicePicture, scale)))
                       .convertToFormat(QImage::Format_RGB32);
    sheet.setDevicePixelRatio(1);
    Q_ASSERT(sheet.width() == FacesPerBlock * DiceImages::Size * scale && sheet.height() == Blocks * DiceImages::Size * scale);
    return cell == DiceImages::Size * scale ? sheet : shrunkSheet(sheet, DiceImages::Size * scale, cell);
}

}

DiceImages::DiceImages(qreal ratio)
    : m_ratio(ratio)
    , m_cell(DevicePixels::at(Size, ratio))
{
}

void DiceImages::Draw(QPainter& painter, int x, int y, int index) const
{
    if (index < 0 || index >= Count)
        return;
    painter.drawImage(QPoint(DevicePixels::at(x, m_ratio), DevicePixels::at(y, m_ratio)), sheet(), source(index));
}

QImage DiceImages::picture(int index) const
{
    return sheet().copy(source(index));
}

void DiceImages::decodeAhead()
{
    if (!decodingBegun())
        m_sheet = std::async(std::launch::async, sheetFor, m_ratio, m_cell).share();
}

// Waits for the pictures if they are being decoded ahead, or decodes them now.
const QImage& DiceImages::sheet() const
{
    if (!decodingBegun())
        m_sheet = std::async(std::launch::deferred, sheetFor, m_ratio, m_cell).share();
    return m_sheet.get();
}

QRect DiceImages::source(int index) const
{
    return { index % FacesPerBlock * m_cell, index / FacesPerBlock * m_cell, m_cell, m_cell };
}

}
