#include "button_pictures.h"

#include "caption_font.h"
#include "colours.h"
#include "palette.h"
#include "table_die.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace artgen {

namespace {

constexpr int Size = 96;
// The caption's lowest row, and the least felt it leaves at either side.
constexpr int CaptionBottom = 93;
constexpr int CaptionMargin = 3;
constexpr QRgb White = 0xFFFFFFFF;
// Each picture keeps to the colours of its own 256-entry palette; the felt
// stays exactly the table's green and the caption pure white.
constexpr int PaletteColours = 256;

QImage withPaletteColours(const QImage& picture)
{
    return reduceColours(picture, PaletteColours, { toQRgb(TableGreen), White });
}

struct PlacedDie {
    int face;
    QRectF at;
};

QImage diceOnFelt(const std::vector<PlacedDie>& dice, int scale)
{
    Layer layer(Size * scale, Size * scale, opaque(TableGreen));
    for (const PlacedDie& die : dice) {
        const QRectF at(die.at.topLeft() * scale, die.at.size() * scale);
        layer.drawScaled(tableDie(die.face), at);
    }
    return layer.toImage(TableGreen);
}

void drawArrow(QImage& picture, QPointF from, QPointF to, int scale)
{
    constexpr double ShaftWidth = 3;
    constexpr double HeadLength = 7;
    constexpr double HeadHalfWidth = 5;
    const QLineF line(from, to);
    const QPointF along = (to - from) / line.length();
    const QPointF across(-along.y(), along.x());
    const QPointF headBase = to - along * HeadLength;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::white, ShaftWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, headBase + along);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(headBase + across * HeadHalfWidth);
    head.lineTo(headBase - across * HeadHalfWidth);
    head.closeSubpath();
    painter.fillPath(head, Qt::white);
}

// Two rows of three dice rising to the right, the back row first so the front
// row stands before it; `faces` lists the back row, then the front row.
std::vector<PlacedDie> diceGroup(QPointF backLeft, const std::array<int, 6>& faces)
{
    constexpr double DieSize = 18;
    const QPointF step(15, -5);
    const QPointF frontRow(-5, 13);
    std::vector<PlacedDie> dice;
    for (int i = 0; i < 6; ++i) {
        const QPointF corner = backLeft + step * (i % 3) + (i < 3 ? QPointF() : frontRow);
        dice.push_back({ faces[i], QRectF(corner, QSizeF(DieSize, DieSize)) });
    }
    return dice;
}

// The caption stands on the same row in every language; a caption with a
// letter that reaches below the line stands higher by as much.
void drawCaption(QImage& picture, const QString& caption, int scale)
{
    int top = CaptionBottom + 1 - CaptionFont::Height;
    if (CaptionFont::hasDescenders(caption))
        top -= CaptionFont::Descent;
    CaptionFont::drawCentred(picture, caption, top, White, scale);
}

}

QString captionFault(const QString& caption)
{
    if (!CaptionFont::hasLetters(caption))
        return QStringLiteral("\"%1\" has a letter the caption font lacks").arg(caption);
    const int room = Size - 2 * CaptionMargin;
    if (CaptionFont::width(caption) > room)
        return QStringLiteral("\"%1\" is %2 pixels wide, more than the %3 of a picture").arg(caption).arg(CaptionFont::width(caption)).arg(room);
    return {};
}

QImage makeSortPicture(int scale, const QString& caption)
{
    std::vector<PlacedDie> dice = diceGroup({ 6, 11 }, { 4, 1, 5, 3, 6, 2 });
    const std::vector<PlacedDie> sorted = diceGroup({ 46, 52 }, { 1, 2, 3, 4, 5, 6 });
    dice.insert(dice.end(), sorted.begin(), sorted.end());
    QImage picture = diceOnFelt(dice, scale);
    drawArrow(picture, { 60, 14 }, { 78, 32 }, scale);
    drawCaption(picture, caption, scale);
    return withPaletteColours(picture);
}

QImage makeInvertPicture(int scale, const QString& caption)
{
    constexpr double Large = 36;
    constexpr double Small = Large / 2;
    QImage picture = diceOnFelt({
        { 2, QRectF(4, 3, Large, Large) },
        { 2, QRectF(78 - Small / 2, 21 - Small / 2, Small, Small) },
        { 5, QRectF(18 - Small / 2, 63 - Small / 2, Small, Small) },
        { 5, QRectF(56, 45, Large, Large) },
    }, scale);
    drawArrow(picture, { 44, 21 }, { 64, 21 }, scale);
    drawArrow(picture, { 32, 63 }, { 52, 63 }, scale);
    drawCaption(picture, caption, scale);
    return withPaletteColours(picture);
}

}
