#pragma once

#include <QWidget>

namespace tumblekast {

// A frame with a caption set into its top edge, as the classic desktop drew
// group boxes: an etched line whose upper part runs through the middle of
// the caption's text, broken where the caption stands. Blanks at the ends of
// the caption leave a little room between the words and the line.
class GroupBox final : public QWidget {
    Q_OBJECT

public:
    GroupBox(const QString& title, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

}
