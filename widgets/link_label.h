#pragma once

#include <QLabel>

namespace tumblekast {

// A blue, underlined text (a lighter or darker blue where the dialog's
// colour would swallow plain blue) under a pointing hand that opens its target, a
// mail or web address, with the desktop's mail program or browser.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& text, QString target, QWidget* parent = nullptr);

    const QString& target() const { return m_target; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_target;
};

}
