#pragma once

#include <string_view>

namespace tumblekast {

// The boxes the game asks the player with. Each returns once the player has
// closed it.
class GameBoxes {
public:
    virtual ~GameBoxes() = default;

    virtual void ShowInformation(std::string_view text) = 0;
    // Answered Yes (true) or not (No, Escape or the close box: false).
    virtual bool Confirm(std::string_view text) = 0;
};

}
