#include "classic_style.h"

#include "access_key_text.h"
#include "pixel_lines.h"

#include <QFrame>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace tumblekast {

namespace {

// The classic two-line panel, its lines filled one logical pixel wide: the
// outer pair `outerTopLeft` and `outerBottomRight`, then the inner pair.
void drawWinPanel(QPainter& painter, const QRect& r, const QColor& outerTopLeft, const QColor& outerBottomRight,
    const QColor& innerTopLeft, const QColor& innerBottomRight)
{
    const int left = r.left();
    const int top = r.top();
    const int right = r.right();
    const int bottom = r.bottom();
    fillLine(painter, { left, bottom - 1 }, { left, top }, outerTopLeft);
    fillLine(painter, { left, top }, { right - 1, top }, outerTopLeft);
    fillLine(painter, { left, bottom }, { right, bottom }, outerBottomRight);
    fillLine(painter, { right, bottom }, { right, top }, outerBottomRight);
    fillLine(painter, { left + 1, bottom - 2 }, { left + 1, top + 1 }, innerTopLeft);
    fillLine(painter, { left + 1, top + 1 }, { right - 2, top + 1 }, innerTopLeft);
    fillLine(painter, { left + 1, bottom - 1 }, { right - 1, bottom - 1 }, innerBottomRight);
    fillLine(painter, { right - 1, bottom - 1 }, { right - 1, top + 1 }, innerBottomRight);
}

}

ClassicStyle::ClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_ScrollBarExtent)
        return 16;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == CE_ShapedFrame && frame && frame->frameShape == QFrame::WinPanel && (frame->state & (State_Sunken | State_Raised))) {
        const QPalette& p = frame->palette;
        if (frame->state & State_Sunken)
            drawWinPanel(*painter, frame->rect, p.color(QPalette::Dark), p.color(QPalette::Light), p.color(QPalette::Shadow), p.color(QPalette::Midlight));
        else
            drawWinPanel(*painter, frame->rect, p.color(QPalette::Light), p.color(QPalette::Shadow), p.color(QPalette::Midlight), p.color(QPalette::Dark));
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
        QStyleOptionMenuItem unchecked(*item);
        unchecked.checkType = QStyleOptionMenuItem::NotCheckable;
        QProxyStyle::drawControl(element, &unchecked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
    QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// The menu bar's titles and the dialog buttons' captions come this way.
void ClassicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
    bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(painter, rect, withoutUnderline(flags), palette, enabled, text, textRole);
    const QColor colour = textRole == QPalette::NoRole ? painter->pen().color() : palette.color(textRole);
    drawAccessKeyUnderline(*painter, rect, flags, text, colour);
}

}
