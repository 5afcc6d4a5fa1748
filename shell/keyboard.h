#pragma once

#include <QChar>

#include <optional>

class QAbstractButton;
class QKeyEvent;
class QString;

namespace tumblekast {

// The character a key press types. Keys held with Ctrl, Alt or Meta type
// none: those are commands, answered by shortcuts and menus.
std::optional<QChar> typedCharacter(const QKeyEvent& event);

// Whether the key is the access key of a control with this caption, the
// letter marked with "&" in it, typed alone or held with Alt.
bool isAccessKeyOf(const QString& caption, const QKeyEvent& event);

// Offers a key to a button as its access key: an enabled, visible button
// whose key it is gets clicked.
bool pressAccessKey(QAbstractButton& button, const QKeyEvent& event);

}
