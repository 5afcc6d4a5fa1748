/*
 * Builds the game's window font, and measures and draws text in it. Bold in a face that cannot
 * scale is made by a second pass one pixel to the right. The font family is looked up once and
 * kept.
 */
#include "window_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace tumblekast {

namespace {

constexpr int CharacterHeight = 11;

// Wine installs its fonts outside fontconfig's search path, so the game
// registers the file itself.
constexpr auto WineSansSerifFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr auto ScalableFallback = "Liberation Sans";

QString registeredFamily()
{
    // The file is registered only on first use. Later calls reuse the same family, which is the
    // fallback if the file could not be added.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(WineSansSerifFile));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString::fromLatin1(ScalableFallback) : families.front();
    }();
    return family;
}

bool overstruck(const QFont& font)
{
    // QFontInfo names the family that was actually matched, which can differ from the one asked
    // for. Only a bitmap face in bold is overstruck.
    return font.bold() && !QFontDatabase::isScalable(QFontInfo(font).family());
}

}

QFont windowFont()
{
    QFont font(registeredFamily());
    font.setPixelSize(CharacterHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int textWidth(const QFont& font, const QString& text)
{
    // The second pass widens the text by one pixel: a 30-pixel advance measures 31.
    return QFontMetrics(font).horizontalAdvance(text) + (overstruck(font) ? 1 : 0);
}

void drawText(QPainter& painter, QPoint topLeft, const QString& text)
{
    // Drawing text at a point places its baseline there, so the top-left corner is moved down by
    // the ascent.
    const QPoint baseline = topLeft + QPoint(0, painter.fontMetrics().ascent());
    painter.drawText(baseline, text);
    if (overstruck(painter.font()))
        painter.drawText(baseline + QPoint(1, 0), text);
}

}
