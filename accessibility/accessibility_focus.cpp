/*
 * Moves the screen reader's focus among the game's parts without touching the keyboard focus, and
 * tells each part's interface whether it is focused and what description it carries. present
 * either moves the focus at once or, while the first candidate's window is shown but not the focus
 * window, keeps the candidates by id in m_waiting. Each change of focus window queues
 * presentWaiting, which tries again. moveTo sends the Focus event and records the id, and any
 * change of focus object zeroes m_focus so the next presentation may pick its first candidate
 * again.
 */
#include "accessibility_focus.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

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

void AccessibilityFocus::present(const QList<Candidate>& candidates)
{
    m_waiting.clear();
    // The candidates must not be empty, since the first is taken unchecked, and only its window is
    // tested; every candidate is kept, replacing whatever was waiting before.
    if (waitsForItsWindow(*candidates.constFirst().target)) {
        for (const Candidate& candidate : candidates)
            m_waiting.append({ QAccessible::uniqueId(candidate.target), candidate.description });
        return;
    }
    moveTo(candidates);
}

void AccessibilityFocus::presentWaiting()
{
    QList<Candidate> candidates;
    for (const auto& [id, description] : std::as_const(m_waiting)) {
        QAccessibleInterface* target = QAccessible::accessibleInterface(id);
        // One vanished or invalid interface leaves the whole waiting list untouched, to be tried
        // again at the next change of focus window.
        if (!target || !target->isValid())
            return;
        candidates.append({ target, description });
    }
    // While the window is still blocked, the list stays for the next change.
    if (!candidates.isEmpty() && !waitsForItsWindow(*candidates.constFirst().target)) {
        m_waiting.clear();
        moveTo(candidates);
    }
}

void AccessibilityFocus::moveTo(const QList<Candidate>& candidates)
{
    // Example: if m_focus holds the first candidate's id, the second is chosen; if every candidate
    // is already in focus, nothing moves and the old description stays.
    const auto chosen = std::find_if(candidates.begin(), candidates.end(),
        [this](const Candidate& candidate) { return QAccessible::uniqueId(candidate.target) != m_focus; });
    if (chosen == candidates.end())
        return;
    m_focus = QAccessible::uniqueId(chosen->target);
    // Focus changes never reset m_described, so the description outlives m_focus.
    m_described = m_focus;
    m_description = chosen->description;
    QAccessibleEvent event(chosen->target, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

bool AccessibilityFocus::isOn(const QAccessibleInterface* iface) const
{
    // Zero means no part holds the focus, and the check keeps an id of 0 from being looked up.
    return m_focus != 0 && QAccessible::accessibleInterface(m_focus) == iface;
}

void AccessibilityFocus::addFocusState(const QAccessibleInterface* iface, QAccessible::State& state) const
{
    state.focusable = true;
    state.focused = isOn(iface);
}

std::optional<QString> AccessibilityFocus::description(const QAccessibleInterface* iface) const
{
    if (m_described == 0 || QAccessible::accessibleInterface(m_described) != iface)
        return std::nullopt;
    return m_description;
}

}
