#pragma once

#include <QToolButton>

#include <optional>

namespace tumblekast {

// A flat button of the classic kind: no face and no frame of its own, so the
// window, or a plate lying behind it, shows through. While the mouse is over
// it and it is enabled it draws a raised edge, while it is held down a sunken
// one. Its picture stands above its caption, both centred, with no gap; a
// disabled caption is drawn greyed and embossed. It never takes the focus.
class FlatButton : public QToolButton {
    Q_OBJECT

public:
    explicit FlatButton(QWidget* parent = nullptr);

    // The colour behind the button when it is not the desktop's, as a plate
    // of the game's own: the caption then takes an ink that reads on it.
    void setBackdrop(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pictureForScreen() const;
    void drawEdge(QPainter& painter) const;
    void drawCaption(QPainter& painter, const QRect& cell) const;

    std::optional<QColor> m_backdrop;
};

}
