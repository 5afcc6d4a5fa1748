#include "accessible_press.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tumblekast {

namespace {

bool blockedByABox(const QWidget& control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != control.window();
}

// A press travels as an event of its own type, not as a queued call: the
// game answers queued calls even while it animates, and a press, like a
// click, must wait until the game takes input.
class PressCarrier final : public QObject {
public:
    PressCarrier(QWidget* control, std::function<void()> press)
        : QObject(control)
        , m_control(control)
        , m_press(std::move(press))
    {
    }

    static QEvent::Type pressType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != pressType())
            return QObject::event(event);
        // The press may open a box and run the event loop in it; the carrier
        // is done with before.
        const std::function<void()> press = std::move(m_press);
        const bool blocked = blockedByABox(*m_control);
        deleteLater();
        if (!blocked)
            press();
        return true;
    }

private:
    QWidget* m_control;
    std::function<void()> m_press;
};

}

void pressLikeAClick(QWidget* control, std::function<void()> press)
{
    // The carrier goes with the control, and its waiting press with it.
    auto* carrier = new PressCarrier(control, std::move(press));
    QCoreApplication::postEvent(carrier, new QEvent(PressCarrier::pressType()));
}

}
