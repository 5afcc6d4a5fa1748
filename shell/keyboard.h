#pragma once

#include <QChar>

#include <optional>

class QAbstractButton;
class QKeyEvent;

namespace tumblekast {

// The character a key press types. Keys held with Ctrl, Alt or Meta type
// none: those are commands, answered by shortcuts and menus.
std::optional<QChar> typedCharacter(const QKeyEvent& event);

// Offers a typed character to a button as its access key, the letter marked
// with "&" in its caption: an enabled, visible button whose key it is gets
// clicked. The toolkit itself only answers the key together with Alt.
bool pressAccessKey(QAbstractButton& button, QChar key);

// Makes the button click at once when its key is pressed together with Alt.
// The toolkit would hold the button down for a tenth of a second and click
// only then, even if the button had been disabled meanwhile; keys typed in
// that moment would be handled before the click.
void clickAtOnceOnAltAccessKey(QAbstractButton& button);

}
