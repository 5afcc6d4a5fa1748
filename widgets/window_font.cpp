#include "window_font.h"

#include "device_pixels.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace tumblekast {

namespace {

constexpr int CharacterHeight = 11;

// Wine installs its fonts outside fontconfig's search path, so the game
// registers the files itself. The bitmap face has its glyphs for 1x only; on
// a finer screen its outline sibling from the same package takes over.
constexpr auto WineFonts = "/usr/share/wine/fonts/";
constexpr auto BitmapFaceFile = "ms_sans_serif.ttf";
constexpr auto OutlineFaceFile = "tahoma.ttf";
// Wine's bold Tahoma has the bold face's widths but the regular outlines,
// so it would only space the letters out; bold text takes the scalable
// stand-in's real bold face instead.
constexpr auto ScalableFallback = "Liberation Sans";

QString registeredFamily(const char* file)
{
    const int id = QFontDatabase::addApplicationFont(QLatin1String(WineFonts) + QLatin1String(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString::fromLatin1(ScalableFallback) : families.front();
}

bool outlineFaces(qreal ratio) { return ratio != 1; }

// Each face is registered the first time a screen asks for it.
QString registeredFamily(qreal ratio)
{
    if (outlineFaces(ratio)) {
        static const QString outline = registeredFamily(OutlineFaceFile);
        return outline;
    }
    static const QString bitmap = registeredFamily(BitmapFaceFile);
    return bitmap;
}

bool overstruck(const QFont& font)
{
    return font.bold() && !QFontDatabase::isScalable(QFontInfo(font).family());
}

}

QFont windowFont(bool bold, qreal ratio)
{
    QFont font(bold && outlineFaces(ratio) ? QString::fromLatin1(ScalableFallback) : registeredFamily(ratio));
    font.setPixelSize(CharacterHeight);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

int extraLineHeight(qreal ratio)
{
    return LineHeight - QFontMetrics(windowFont(false, ratio)).height();
}

int textWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text) + (overstruck(font) ? 1 : 0);
}

void drawText(QPainter& painter, QPoint topLeft, const QString& text)
{
    const QPoint baseline = topLeft + QPoint(0, Baseline);
    painter.drawText(baseline, text);
    if (overstruck(painter.font()))
        painter.drawText(baseline + QPoint(1, 0), text);
}

}
