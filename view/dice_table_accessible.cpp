#include "dice_table_accessible.h"

#include "accessible_press.h"
#include "table_layout.h"

#include <QPointer>

namespace tumblekast {

namespace {

constexpr std::array<const char*, FaceCountMax + 1> FaceWords { "empty", "one", "two", "three", "four", "five", "six" };

// "Die 3: five", or "Die 3: empty" for a slot without a die.
QString dieName(int slot, int face)
{
    return QStringLiteral("Die %1: %2").arg(slot).arg(QLatin1String(FaceWords.at(face)));
}

// One slot of the table, which lives exactly as long as the table's own
// interface.
class SlotAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SlotAccessible(DiceTable* table, int slot)
        : m_table(table)
        , m_slot(slot)
    {
    }

    bool isValid() const override { return !m_table.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_table); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    void setText(QAccessible::Text, const QString&) override { }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? dieName(m_slot, m_table->slotContent(m_slot).face) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.checkable = true;
        state.checked = m_table->slotContent(m_slot).marked;
        state.invisible = !m_table->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const QRect square = TableLayout::slotRect(m_slot);
        return { m_table->mapToGlobal(square.topLeft()), square.size() };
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
            pressLikeAClick(m_table, [table = m_table.data(), slot = m_slot] { table->pressSlot(slot); });
    }

    // The digit keys toggle the marks of the slots of their number.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == toggleAction() ? QStringList { QString::number(m_slot) } : QStringList();
    }

private:
    QPointer<DiceTable> m_table;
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
        m_slotIds[slot - 1] = QAccessible::registerAccessibleInterface(new SlotAccessible(table, slot));
}

DiceTableAccessible::~DiceTableAccessible()
{
    for (const QAccessible::Id id : m_slotIds)
        QAccessible::deleteAccessibleInterface(id);
}

int DiceTableAccessible::childCount() const { return SlotCount; }

QAccessibleInterface* DiceTableAccessible::child(int index) const
{
    return index >= 0 && index < SlotCount ? QAccessible::accessibleInterface(m_slotIds[index]) : nullptr;
}

int DiceTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int index = 0; index < SlotCount; ++index) {
        if (QAccessible::accessibleInterface(m_slotIds[index]) == child)
            return index;
    }
    return -1;
}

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
