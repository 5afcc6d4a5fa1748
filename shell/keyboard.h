#pragma once

#include <QChar>

#include <optional>

class QAbstractButton;
class QKeyEvent;

namespace tumblekast {

// The character a key press types. Keys held with Ctrl, Alt or Meta type
// none: those are commands, answered by shortcuts and menus.
std::optional<QChar> typedCharacter(const QKeyEvent& event);

// Whether the key is the button's access key held with Alt, the letter marked
// with "&" in its caption, while the button can be clicked.
bool isAccessKey(const QAbstractButton& button, const QKeyEvent& event);

// Offers a key to a button as its access key, typed alone or with Alt: an
// enabled, visible button whose key it is gets clicked.
bool pressAccessKey(QAbstractButton& button, const QKeyEvent& event);

}
