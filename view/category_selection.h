#pragma once

#include <optional>
#include <span>

namespace tumblekast {

// Where the keyboard's choice of a category goes. Only open categories are
// chosen; a key that finds none further on leaves the choice where it was.
enum class SelectionMove { Previous, Next, First, Last };

// `open` lists the category rows that may still be booked, top to bottom;
// `current` is the row chosen now, if any. Up from no choice starts at the
// bottom, Down at the top.
std::optional<int> movedSelection(std::span<const int> open, std::optional<int> current, SelectionMove move);

}
