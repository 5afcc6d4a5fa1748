#pragma once

#include <string_view>

namespace tumblekast {

// Marks a text the player reads, where it stands. The game itself knows no
// language but the English it is written in: the layer that shows a text
// looks it up in `context` then. lupdate reads this call as QT_TRANSLATE_NOOP.
constexpr std::string_view translatable(const char* /*context*/, std::string_view text)
{
    return text;
}

}
