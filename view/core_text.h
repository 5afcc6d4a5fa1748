#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace tumblekast {

// The game's names (of buttons, of sounds) are UTF-8 views.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A text the game marked for the player (a caption, a question, a box's
// message), in the player's language where the game speaks it.
inline QString playerText(std::string_view text)
{
    return QCoreApplication::translate("Game", QByteArray(text.data(), qsizetype(text.size())).constData());
}

}
