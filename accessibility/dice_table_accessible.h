#pragma once

#include "accessible_part.h"
#include "focusable_widget_accessible.h"

namespace tumblekast {

class DiceTable;

// The dice table as screen readers meet it: a group of six check boxes, one a
// slot from left to right, each named by its die and face and checked while
// the die is marked for the next roll, as the table shows them. Pressing or
// toggling one is a press on its slot, so the game answers it as it answers
// a click. The group's description, once it has been brought into focus, is
// what the last roll, sort or inversion left on it.
class DiceTableAccessible final : public FocusableWidgetAccessible {
public:
    DiceTableAccessible(DiceTable* table, const AccessibilityFocus& focus);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    AccessibleParts m_slots;
};

}
