#pragma once

#include <string_view>

namespace tumblekast {

enum class RollPlate {
    Peach,      // a roll is left: the plate shows through the roll picture
    ButtonFace, // no roll left: the plate blends with the window
};

// What the game writes on the score sheet and shows on its buttons.
class SheetAndButtons {
public:
    virtual ~SheetAndButtons() = default;

    // The roll button, its plate, and the category buttons.
    virtual void SetRollButton(std::string_view caption, bool enabled, RollPlate plate) = 0;
    virtual void DisableCategory(int row) = 0;

    // The score sheet, first player's column. Row 21, the Total, is bold.
    virtual void WriteEarlyMark(int row, int mark) = 0;
    virtual void WriteScore(int row, int value) = 0;
};

}
