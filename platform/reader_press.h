#pragma once

#include <QEvent>

#include <functional>

namespace tumblekast {

// A screen reader's press on a control, sent to the control's window so that
// it takes its place among the window's other input.
class ReaderPress final : public QEvent {
public:
    explicit ReaderPress(std::function<void()> press)
        : QEvent(type())
        , press(std::move(press))
    {
    }

    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }

    std::function<void()> press;
};

}
