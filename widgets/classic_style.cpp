#include "classic_style.h"

#include "access_key_text.h"
#include "deferred_icon.h"
#include "pixel_lines.h"

#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace tumblekast {

namespace {

// The classic two-line panel: the outer pair `outerTopLeft` and
// `outerBottomRight`, then the inner pair right inside it.
void drawWinPanel(QPainter& painter, const QRect& r, const QColor& outerTopLeft, const QColor& outerBottomRight,
    const QColor& innerTopLeft, const QColor& innerBottomRight)
{
    fillEdges(painter, r, outerTopLeft, outerBottomRight);
    fillEdges(painter, r, innerTopLeft, innerBottomRight, 1);
}

// The window colour with a shadow line along the bottom, as Fusion draws
// its menu bar, the line filled on whole device pixels.
void drawMenuBarBackground(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor shadow = window.darker(120);
    const QColor outline = window.darker(140).lighter(140);
    const auto mixed = [](int a, int b) { return (a * 60) / 100 + (b * 40) / 100; };
    painter.fillRect(rect, window);
    fillLine(painter, rect.bottomLeft(), rect.bottomRight(),
        QColor(mixed(shadow.red(), outline.red()), mixed(shadow.green(), outline.green()), mixed(shadow.blue(), outline.blue())),
        LineAnchor::End);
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
    // The rule under the menu bar, a dark line over a light one.
    if (element == CE_ShapedFrame && frame && frame->frameShape == QFrame::HLine && (frame->state & State_Sunken)) {
        const QRect& r = frame->rect;
        fillRule(*painter, r.left(), r.right(), r.top() + r.height() / 2 - 1, frame->palette.color(QPalette::Dark), frame->palette.color(QPalette::Light));
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarEmptyArea) {
        drawMenuBarBackground(*painter, option->rect, option->palette);
        return;
    }
    // The bar is taller than its titles where the face's lines are short;
    // a title then draws the bar's bottom line above the bar's own.
    if (element == CE_MenuBarItem && item && widget) {
        QStyleOptionMenuItem reaching(*item);
        reaching.rect.setBottom(widget->rect().bottom());
        QProxyStyle::drawControl(element, &reaching, painter, widget);
        return;
    }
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

// An icon asked for with an option depends on it, and the option is gone
// once the call returns; those are made at once.
QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    return deferredIcon([this, icon, asker = QPointer<const QWidget>(widget)] {
        return QProxyStyle::standardIcon(icon, nullptr, asker.data());
    });
}

}
