#pragma once

#include <QProxyStyle>

namespace tumblekast {

// Qt's Fusion look with the few measures the game's layout was made for: a
// 16-pixel scroll bar beside the score sheet, dialog buttons that show their
// captions only, option items that show a check mark when on and nothing
// when off, access keys underlined as thin as the game's own, and sunken
// panels whose lines stay one logical pixel wide on any screen. Its
// standard icons are made when first drawn, not when asked for.
class ClassicStyle final : public QProxyStyle {
    Q_OBJECT

public:
    ClassicStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
        const QString& text, QPalette::ColorRole textRole) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

}
