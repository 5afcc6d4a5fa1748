/*
 * Adjusts Qt's Fusion style through a proxy. Scroll bars are 16 pixels wide, and dialog buttons
 * show no icons. Unticked menu items show no empty check box. Access-key underlines are drawn by
 * the game's own helper instead of by the base style.
 */
#include "classic_style.h"

#include "access_key_text.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace tumblekast {

// The proxy takes ownership of the base style it is given.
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
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // An unticked checkable item is drawn as if it could not be checked, so only ticked items show
    // a mark; the copy leaves the caller's option untouched.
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
    // With NoRole the base style draws in the painter's pen, so the underline takes that colour
    // too.
    const QColor colour = textRole == QPalette::NoRole ? painter->pen().color() : palette.color(textRole);
    drawAccessKeyUnderline(*painter, rect, flags, text, colour);
}

}
