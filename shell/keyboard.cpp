#include "keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>

namespace tumblekast {

namespace {

constexpr Qt::KeyboardModifiers Commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The toolkit names letter keys by their capitals, whatever Shift does.
bool isButtonsLetter(const QAbstractButton& button, const QKeyEvent& event)
{
    if (!button.isEnabled() || !button.isVisible())
        return false;
    const QKeySequence mnemonic = QKeySequence::mnemonic(button.text());
    return !mnemonic.isEmpty() && mnemonic[0].key() == event.key();
}

}

std::optional<QChar> typedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() != 1 || (event.modifiers() & Commands))
        return std::nullopt;
    return text.front();
}

bool isAccessKey(const QAbstractButton& button, const QKeyEvent& event)
{
    return (event.modifiers() & Commands) == Qt::AltModifier && isButtonsLetter(button, event);
}

bool pressAccessKey(QAbstractButton& button, const QKeyEvent& event)
{
    const bool plain = !(event.modifiers() & Commands);
    if (!(plain || isAccessKey(button, event)) || !isButtonsLetter(button, event))
        return false;
    button.click();
    return true;
}

}
