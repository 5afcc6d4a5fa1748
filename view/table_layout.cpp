/*
 * Finds the dice-table slot that lies under a point.
 */
#include "table_layout.h"

#include "game_state.h"

namespace tumblekast::TableLayout {

std::optional<int> slotAt(QPoint point)
{
    // Slot 1 covers x 8 to 71, and slot 2 starts at 80.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (slotRect(slot).contains(point))
            return slot;
    }
    return std::nullopt;
}

}
