#pragma once

#include "accessible_part.h"
#include "dice_table.h"

#include <QAccessibleWidget>

namespace tumblekast {

// The dice table as screen readers meet it: a group of six check boxes, one a
// slot from left to right, each named by its die and face and checked while
// the die is marked for the next roll. Pressing or toggling one is a press on
// its slot, so the game answers it as it answers a click.
class DiceTableAccessible final : public QAccessibleWidget {
public:
    explicit DiceTableAccessible(DiceTable* table);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    AccessibleParts m_slots;
};

// Tells screen readers what changed in a slot that has just finished
// changing: its name when the face came or went, its state when the mark did.
void announceSlotChange(DiceTable& table, int slot, DiceTable::SlotContent before);

}
