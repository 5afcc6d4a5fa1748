#pragma once

#include "game_state.h"

#include <array>
#include <optional>
#include <string_view>

namespace tumblekast {

// One scoring category: where it sits on the sheet, what it is called, what
// the player is asked when the dice do not qualify, and what the dice are worth.
// `name` is the category's name in code, as in `BtnFullHouse`; `caption` is
// what the player reads. `value` answers nothing when the dice do not qualify.
struct CategoryRule {
    int row;
    std::string_view name;
    std::string_view caption;
    std::string_view hint;
    std::string_view scratchQuestion;
    std::optional<int> (*value)(const FaceCounts&);
};

constexpr int CategoryCount = 18;

const std::array<CategoryRule, CategoryCount>& categoryRules();

// The rule of a category row (1..6, 9..20); nothing for Sum, Bonus, Total or
// a number off the sheet.
const CategoryRule* ruleForRow(int row);

FaceCounts AnalyzeDice(const DiceRow& dice);

}
