#pragma once

#include <QColor>
#include <QWidget>

namespace tumblekast {

// A filled rectangle with a black one-pixel outline, drawn behind a flat
// button so that its colour shows through the button's picture.
class Shape final : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QColor brushColour, QWidget* parent = nullptr);

    QColor brushColour() const { return m_brushColour; }
    void setBrushColour(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_brushColour;
};

}
