#include "dice_table_accessible.h"

#include "accessible_press.h"
#include "announcements.h"
#include "dice_table.h"
#include "game_accessibility.h"
#include "table_layout.h"

#include <QCoreApplication>

namespace tumblekast {

namespace {

class SlotAccessible final : public AccessiblePart, public QAccessibleActionInterface {
public:
    SlotAccessible(DiceTable* table, int slot, const GameAccessibility& game)
        : AccessiblePart(table)
        , m_table(table)
        , m_slot(slot)
        , m_game(game)
    {
    }

    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QRect rect() const override { return onScreen(TableLayout::slotRect(m_slot)); }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? dieName(m_slot, m_game.state().Dice[m_slot]) : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = partState();
        state.checkable = true;
        state.checked = m_game.state().RollMark[m_slot];
        m_game.focus().addFocusState(this, state);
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
    const GameAccessibility& m_game;
};

}

DiceTableAccessible::DiceTableAccessible(DiceTable* table, const GameAccessibility& game)
    : FocusableWidgetAccessible(table, QAccessible::Grouping, QCoreApplication::translate("Announcements", "Dice table"), game.focus())
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        m_slots.add(new SlotAccessible(table, slot, game));
}

int DiceTableAccessible::childCount() const { return m_slots.count(); }
QAccessibleInterface* DiceTableAccessible::child(int index) const { return m_slots.at(index); }
int DiceTableAccessible::indexOfChild(const QAccessibleInterface* child) const { return m_slots.indexOf(child); }

}
