/*
 * Gives each part the fixed, childless shape of an accessible interface. A part has no object of
 * its own, takes its parent and window from its owner widget's interface, and is valid only while
 * the owner lives. AccessibleParts keeps the parts as registry ids in the order they were added,
 * looks each up through the cache, and deletes each registered part when it goes.
 */
#include "accessible_part.h"

namespace tumblekast {

AccessiblePart::AccessiblePart(QWidget* owner)
    : m_owner(owner)
{
}

bool AccessiblePart::isValid() const { return !m_owner.isNull(); }
QObject* AccessiblePart::object() const { return nullptr; }
// This goes through the owner's interface, so it needs parent() to be non-null, which holds only
// for a valid part.
QWindow* AccessiblePart::window() const { return parent()->window(); }
QAccessibleInterface* AccessiblePart::parent() const { return QAccessible::queryAccessibleInterface(m_owner); }
QAccessibleInterface* AccessiblePart::child(int) const { return nullptr; }
int AccessiblePart::childCount() const { return 0; }
int AccessiblePart::indexOfChild(const QAccessibleInterface*) const { return -1; }
QAccessibleInterface* AccessiblePart::childAt(int, int) const { return nullptr; }
void AccessiblePart::setText(QAccessible::Text, const QString&) { }

QAccessible::State AccessiblePart::partState() const
{
    QAccessible::State state;
    state.invisible = !m_owner->isVisible();
    return state;
}

QRect AccessiblePart::onScreen(const QRect& area) const
{
    // Example: an area at (10, 20) in an owner whose top-left sits at (100, 50) on screen gives
    // (110, 70), with the size unchanged.
    return { m_owner->mapToGlobal(area.topLeft()), area.size() };
}

AccessibleParts::~AccessibleParts()
{
    for (const QAccessible::Id id : m_ids)
        QAccessible::deleteAccessibleInterface(id);
}

void AccessibleParts::add(AccessiblePart* part)
{
    m_ids.push_back(QAccessible::registerAccessibleInterface(part));
}

QAccessibleInterface* AccessibleParts::at(int index) const
{
    return index >= 0 && index < count() ? QAccessible::accessibleInterface(m_ids[index]) : nullptr;
}

int AccessibleParts::indexOf(const QAccessibleInterface* part) const
{
    for (int index = 0; index < count(); ++index) {
        // A linear search compares the cached interface of each id in turn.
        if (QAccessible::accessibleInterface(m_ids[index]) == part)
            return index;
    }
    return -1;
}

}
