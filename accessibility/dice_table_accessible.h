#pragma once

#include "accessible_part.h"

#include <QAccessibleWidget>

namespace tumblekast {

class DiceTable;
class GameAccessibility;

// The dice table as screen readers meet it: a group of six check boxes, one a
// slot from left to right, each named by its die and face and checked while
// the die is marked for the next roll. Pressing or toggling one is a press on
// its slot, so the game answers it as it answers a click. The group's
// description, while it is in focus, is what the last roll, sort or
// inversion left on it.
class DiceTableAccessible final : public QAccessibleWidget {
public:
    DiceTableAccessible(DiceTable* table, const GameAccessibility& game);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    const GameAccessibility& m_game;
    AccessibleParts m_slots;
};

}
