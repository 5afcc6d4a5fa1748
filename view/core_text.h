#pragma once

#include <QString>

#include <string_view>

namespace tumblekast {

// The game's texts (captions, questions, sound names) are UTF-8 views.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}
