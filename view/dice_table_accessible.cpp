#include "dice_table_accessible.h"

#include "accessible_press.h"
#include "table_layout.h"

namespace tumblekast {

namespace {

constexpr std::array<const char*, FaceCountMax + 1> FaceWords { "empty", "one", "two", "three", "four", "five", "six" };

// "Die 3: five", or "Die 3: empty" for a slot without a die.
QString dieName(int slot, int face)
{
    return QStringLiteral("Die %1: %2").arg(slot).arg(QLatin1String(FaceWords.at(face)));
}

class SlotAccessible final : public AccessiblePart, public QAccessibleActionInterface {
public:
    SlotAccessible(DiceTable* table, int slot)
        : AccessiblePart(table)
        , m_table(table)
        , m_slot(slot)
    {
    }

    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QRect rect() const override { return onScreen(TableLayout::slotRect(m_slot)); }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? dieName(m_slot, m_table->slotContent(m_slot).face) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = partState();
        state.checkable = true;
        state.checked = m_table->slotContent(m_slot).marked;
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
};

void announce(QAccessibleEvent& event, int slot)
{
    event.setChild(slot - 1);
    QAccessible::updateAccessibility(&event);
}

}

DiceTableAccessible::DiceTableAccessible(DiceTable* table)
    : QAccessibleWidget(table, QAccessible::Grouping, QStringLiteral("Dice table"))
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        m_slots.add(new SlotAccessible(table, slot));
}

int DiceTableAccessible::childCount() const { return m_slots.count(); }
QAccessibleInterface* DiceTableAccessible::child(int index) const { return m_slots.at(index); }
int DiceTableAccessible::indexOfChild(const QAccessibleInterface* child) const { return m_slots.indexOf(child); }

void announceSlotChange(DiceTable& table, int slot, DiceTable::SlotContent before)
{
    const DiceTable::SlotContent after = table.slotContent(slot);
    if (after.face != before.face) {
        QAccessibleEvent event(&table, QAccessible::NameChanged);
        announce(event, slot);
    }
    if (after.marked != before.marked) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(&table, changed);
        announce(event, slot);
    }
}

}
