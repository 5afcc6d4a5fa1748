#pragma once

#include "look.h"

#include <QPoint>
#include <QRect>

#include <optional>

namespace tumblekast {

// Where things lie on the dice table, in pixels of its 441 x 81 image: a
// one-pixel black frame round the edge and six 64 x 64 slots, 8 pixels apart.
namespace TableLayout {

constexpr int Width = 441;
constexpr int Height = 81;
constexpr int RightEdge = Width - 1;
constexpr int BottomEdge = Height - 1;
constexpr int SlotTop = 8;
constexpr int SlotSize = look::DieSize;
constexpr int SlotPitch = 72;

constexpr int slotLeft(int slot) { return SlotPitch * slot - SlotSize; }
constexpr QRect slotRect(int slot) { return { slotLeft(slot), SlotTop, SlotSize, SlotSize }; }

// The slot whose square holds the point; nothing for the gaps, margins and
// frame.
std::optional<int> slotAt(QPoint point);

}

}
