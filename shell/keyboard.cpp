/*
 * Small key helpers shared by the dialogs and the game window: which character a press types, and
 * whether the press is a caption's access letter.
 */
#include "keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>

namespace tumblekast {

namespace {

// Shift is left out, so capitals and shifted symbols still count as typed.
constexpr Qt::KeyboardModifiers Commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}

std::optional<QChar> typedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() != 1 || (event.modifiers() & Commands))
        return std::nullopt;
    return text.front();
}

// The toolkit names letter keys by their capitals, whatever Shift does.
bool isAccessKeyOf(const QString& caption, const QKeyEvent& event)
{
    const Qt::KeyboardModifiers commands = event.modifiers() & Commands;
    if (commands != Qt::NoModifier && commands != Qt::AltModifier)
        return false;
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    // Only the key is compared, not the mnemonic's Alt, so Shift+O also presses "&OK"; a caption
    // with no "&" matches nothing.
    return !mnemonic.isEmpty() && mnemonic[0].key() == event.key();
}

bool pressAccessKey(QAbstractButton& button, const QKeyEvent& event)
{
    if (!button.isEnabled() || !button.isVisible() || !isAccessKeyOf(button.text(), event))
        return false;
    button.click();
    return true;
}

}
