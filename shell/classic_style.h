#pragma once

#include <QProxyStyle>

namespace tumblekast {

// Qt's Fusion look with the few measures the game's layout was made for: a
// 16-pixel scroll bar beside the score sheet, and dialog buttons that show
// their captions only.
class ClassicStyle final : public QProxyStyle {
    Q_OBJECT

public:
    ClassicStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override;
};

}
