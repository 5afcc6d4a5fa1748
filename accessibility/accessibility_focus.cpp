#include "accessibility_focus.h"

#include <QGuiApplication>
#include <QWindow>

namespace tumblekast {

namespace {

// A shown window that another one, a box, keeps from being active.
bool waitsForItsWindow(QAccessibleInterface& target)
{
    const QWindow* window = target.window();
    return window && window->isVisible() && QGuiApplication::focusWindow() != window;
}

}

AccessibilityFocus::AccessibilityFocus()
{
    // Wherever the keyboard focus really goes (a box, the window on its
    // return), the reader goes along; the next presentation moves it back.
    connect(qApp, &QGuiApplication::focusObjectChanged, this, [this] { m_focus = 0; });
    // Only once the toolkit has told the reader of the window's return.
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
        [this] { QMetaObject::invokeMethod(this, &AccessibilityFocus::presentWaiting, Qt::QueuedConnection); });
}

void AccessibilityFocus::present(QAccessibleInterface* target, const QString& description)
{
    if (waitsForItsWindow(*target)) {
        m_waiting = QAccessible::uniqueId(target);
        m_waitingDescription = description;
        return;
    }
    m_waiting = 0;
    moveTo(target, description);
}

void AccessibilityFocus::presentWaiting()
{
    QAccessibleInterface* target = m_waiting ? QAccessible::accessibleInterface(m_waiting) : nullptr;
    if (target && target->isValid() && !waitsForItsWindow(*target)) {
        m_waiting = 0;
        moveTo(target, m_waitingDescription);
    }
}

void AccessibilityFocus::moveTo(QAccessibleInterface* target, const QString& description)
{
    const QAccessible::Id id = QAccessible::uniqueId(target);
    m_description = description;
    if (id == m_focus) {
        QAccessibleEvent event(target, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    m_focus = id;
    QAccessibleEvent event(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

bool AccessibilityFocus::isOn(const QAccessibleInterface* iface) const
{
    return m_focus != 0 && QAccessible::accessibleInterface(m_focus) == iface;
}

void AccessibilityFocus::addFocusState(const QAccessibleInterface* iface, QAccessible::State& state) const
{
    state.focusable = true;
    state.focused = isOn(iface);
}

std::optional<QString> AccessibilityFocus::description(const QAccessibleInterface* iface) const
{
    if (!isOn(iface))
        return std::nullopt;
    return m_description;
}

}
