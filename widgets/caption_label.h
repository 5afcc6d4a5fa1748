#pragma once

#include <QWidget>

namespace tumblekast {

// A fixed-size caption centred at the top of its box, in the window font,
// regular or bold.
class CaptionLabel final : public QWidget {
    Q_OBJECT

public:
    CaptionLabel(const QString& text, bool bold, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    bool m_bold = false;
};

}
