/*
 * Builds the indexed-colour program icon. It draws the six-face table die onto green, insetting it
 * one scaled pixel from each edge, and flattens the result to RGB. It then maps every pixel to
 * whichever of five palette entries is nearest by squared RGB distance. The colour table keeps all
 * sixteen entries even though only those five are ever used.
 */
#include "icon_picture.h"

#include "colours.h"
#include "table_die.h"

#include <array>

namespace artgen {

namespace {

constexpr int IconSize = 32;

// The standard 16-colour palette.
const QList<QRgb> StandardColours {
    qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
    qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
    qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// The die is drawn in white, the greys and black on the green; the palette's
// bright colours would only add speckles at the die's rim.
constexpr std::array<int, 5> DieColours { 0, 2, 7, 8, 15 };

// Uses plain unweighted squared distance. On a tie the earlier entry in DieColours wins. The
// function returns a palette index, not a colour.
int nearestColour(QRgb c)
{
    int best = DieColours[0];
    int bestDistance = INT_MAX;
    for (const int index : DieColours) {
        const QRgb p = StandardColours[index];
        const int dr = qRed(c) - qRed(p);
        const int dg = qGreen(c) - qGreen(p);
        const int db = qBlue(c) - qBlue(p);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

}

QImage makeIcon(int scale)
{
    const int size = IconSize * scale;
    Layer layer(size, size, opaque(TableGreen));
    // At scale 2 the icon is 64 pixels square, and the die fills the 60 x 60 square at (2, 2),
    // leaving a two-pixel green border.
    layer.drawScaled(tableDie(6), QRectF(scale, scale, size - 2 * scale, size - 2 * scale));
    const QImage smooth = layer.toImage(TableGreen);
    QImage icon(size, size, QImage::Format_Indexed8);
    icon.setColorTable(StandardColours);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            icon.setPixel(x, y, uint(nearestColour(smooth.pixel(x, y))));
    }
    return icon;
}

}
