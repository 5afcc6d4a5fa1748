#include "category_selection.h"

#include <algorithm>

namespace tumblekast {

std::optional<int> movedSelection(std::span<const int> open, std::optional<int> current, SelectionMove move)
{
    if (open.empty())
        return std::nullopt;
    const bool fromNothing = !current;
    switch (move) {
    case SelectionMove::First:
        return open.front();
    case SelectionMove::Last:
        return open.back();
    case SelectionMove::Next: {
        if (fromNothing)
            return open.front();
        // Binary searches need `open` sorted ascending. With open {2, 5, 7} and current 5, the
        // first row above 5 is 7; at 7 there is none, so current stays.
        const auto next = std::upper_bound(open.begin(), open.end(), *current);
        return next == open.end() ? current : std::optional<int>(*next);
    }
    case SelectionMove::Previous: {
        if (fromNothing)
            return open.back();
        // The first row not below current is found, and the one before it is taken. From 5 in {2,
        // 5, 7} that is 2; from 3, which is not open, it is also 2.
        const auto next = std::lower_bound(open.begin(), open.end(), *current);
        return next == open.begin() ? current : std::optional<int>(*std::prev(next));
    }
    }
    return current;
}

}
