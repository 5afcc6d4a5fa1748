#include "input_gate.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tumblekast {

namespace {

bool isWindowInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool blockedByABox(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != &window;
}

}

InputGate::InputGate(QWidget& window, std::function<bool()> busy)
    : QObject(&window)
    , m_window(window)
    , m_busy(std::move(busy))
{
    setObjectName(QStringLiteral("InputGate"));
    // The window's platform window, which input reaches first, exists once
    // the window is shown.
    window.installEventFilter(this);
    watchWindowHandle();
}

InputGate::~InputGate() = default;

InputGate* InputGate::of(const QWidget& widget)
{
    return widget.window()->findChild<InputGate*>(QStringLiteral("InputGate"), Qt::FindDirectChildrenOnly);
}

void InputGate::holdShortcutsOf(QObject& owner) { owner.installEventFilter(this); }

void InputGate::watchWindowHandle()
{
    if (QWindow* handle = m_window.windowHandle()) {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
}

void InputGate::press(std::function<void()> press)
{
    if (blockedByABox(m_window))
        return;
    if (mustWait())
        hold({ nullptr, nullptr, std::move(press) });
    else
        press();
}

bool InputGate::mustWait() const { return m_busy() || !m_waiting.empty(); }

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            watchWindowHandle();
        return false;
    }
    const bool held = isWindowInput(event->type()) || event->type() == QEvent::Shortcut;
    if (!held || event == m_passing || !mustWait())
        return false;
    hold({ watched, std::unique_ptr<QEvent>(event->clone()), {} });
    return true;
}

void InputGate::hold(Waiting waiting)
{
    m_waiting.push_back(std::move(waiting));
    // Input held while the owner is idle waits only behind other input.
    if (!m_busy())
        deliverWhenIdle();
}

bool InputGate::deliverNext()
{
    if (m_waiting.empty())
        return false;
    Waiting next = std::move(m_waiting.front());
    m_waiting.pop_front();
    deliver(std::move(next));
    return true;
}

void InputGate::deliver(Waiting waiting)
{
    if (waiting.press) {
        waiting.press();
        return;
    }
    if (!waiting.receiver)
        return;
    const QEvent* outer = std::exchange(m_passing, waiting.event.get());
    QCoreApplication::sendEvent(waiting.receiver, waiting.event.get());
    m_passing = outer;
}

// Later, from the event loop: the operation that ends now may still be on
// its way out.
void InputGate::deliverWhenIdle()
{
    if (m_deliveryAsked)
        return;
    m_deliveryAsked = true;
    QTimer::singleShot(0, this, [this] {
        m_deliveryAsked = false;
        while (!m_busy() && deliverNext()) {
        }
    });
}

}
