#include "dice_table_accessible.h"

#include "accessible_press.h"
#include "announcements.h"
#include "accessibility_focus.h"
#include "dice_table.h"
#include "table_layout.h"

#include <QCoreApplication>

namespace tumblekast {

namespace {

class SlotAccessible final : public AccessiblePart, public QAccessibleActionInterface {
public:
    SlotAccessible(DiceTable* table, int slot, const AccessibilityFocus& focus)
        : AccessiblePart(table)
        , m_table(table)
        , m_slot(slot)
        , m_focus(focus)
    {
    }

    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QRect rect() const override { return onScreen(TableLayout::slotRect(m_slot)); }

    // Read from the table as it is now, mid-roll too: a die that is leaving
    // is no longer in its slot, however the game counts it meanwhile.
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? dieName(m_slot, m_table->slotLook(m_slot).face) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = partState();
        state.checkable = true;
        state.checked = m_table->slotLook(m_slot).marked;
        m_focus.addFocusState(this, state);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // Toggling is what a check box offers; pressing is what a screen reader's
    // "click" asks for. Both are the one press on the slot, which the game may
    // refuse as it refuses a click.
    QStringList actionNames() const override { return { toggleAction(), pressAction() }; }

    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction())
            pressLikeAClick(m_table, [table = m_table, slot = m_slot] { table->pressSlot(slot); });
    }

    // The digit keys toggle the marks of the slots of their number.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == toggleAction() ? QStringList { QString::number(m_slot) } : QStringList();
    }

private:
    // Never used once the table has gone: the part is then invalid.
    DiceTable* m_table;
    int m_slot;
    const AccessibilityFocus& m_focus;
};

}

DiceTableAccessible::DiceTableAccessible(DiceTable* table, const AccessibilityFocus& focus)
    : FocusableWidgetAccessible(table, QAccessible::Grouping, QCoreApplication::translate("Announcements", "Dice table"), focus)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        m_slots.add(new SlotAccessible(table, slot, focus));
}

int DiceTableAccessible::childCount() const { return m_slots.count(); }
QAccessibleInterface* DiceTableAccessible::child(int index) const { return m_slots.at(index); }
int DiceTableAccessible::indexOfChild(const QAccessibleInterface* child) const { return m_slots.indexOf(child); }

}
