#include "readable_ink.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tumblekast {

namespace {

// Small text on a fixed colour is held to more than the least that reads.
constexpr double WellReadable = 7;
constexpr int BlendSteps = 64;
// A greyed caption must show, and stand at most half as far from its
// background as an enabled one.
constexpr double VisibleContrast = 1.5;
constexpr double GreyedShare = 0.6;

double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

QColor blend(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& ink)
{
    if (contrastRatio(background, ink) >= ReadableContrast)
        return ink;
    const QColor extreme = contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    // A background in the middle leaves no colour that reads well; the
    // ink then goes halfway from readable to the most it can reach.
    const double target = std::min(WellReadable, (ReadableContrast + contrastRatio(background, extreme)) / 2);
    const QColor from = ink.toRgb();
    for (int step = 1; step < BlendSteps; ++step) {
        const QColor candidate = blend(from, extreme, double(step) / BlendSteps);
        if (contrastRatio(background, candidate) >= target)
            return candidate;
    }
    return extreme;
}

bool embossStandsApart(const QColor& background, const QColor& ink, const QColor& dark, const QColor& light)
{
    const double greyed = std::max(contrastRatio(background, dark), contrastRatio(background, light));
    return contrastRatio(background, dark) >= VisibleContrast && 2 * greyed <= contrastRatio(background, ink);
}

QColor greyedOn(const QColor& background, const QColor& ink)
{
    return blend(ink.toRgb(), background.toRgb(), GreyedShare);
}

// A window that fills no background of its own shows the window colour.
QColor colourBehind(const QWidget& widget)
{
    const QWidget* painter = widget.parentWidget();
    while (painter && !painter->isWindow() && !painter->autoFillBackground())
        painter = painter->parentWidget();
    if (!painter)
        painter = &widget;
    const QPalette::ColorRole role = painter->autoFillBackground() ? painter->backgroundRole() : QPalette::Window;
    return painter->palette().color(QPalette::Active, role);
}

}
