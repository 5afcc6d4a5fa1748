#include "keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>

namespace tumblekast {

namespace {

class ImmediateAccessKey final : public QObject {
public:
    using QObject::QObject;

    // An ambiguous key is left to the toolkit, which then clicks nothing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

}

std::optional<QChar> typedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    const bool command = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (text.size() != 1 || command)
        return std::nullopt;
    return text.front();
}

bool pressAccessKey(QAbstractButton& button, QChar key)
{
    if (!button.isEnabled() || !button.isVisible())
        return false;
    const QKeySequence mnemonic = QKeySequence::mnemonic(button.text());
    // The toolkit names letter keys by their capitals.
    if (mnemonic.isEmpty() || mnemonic[0].key() != key.toUpper().unicode())
        return false;
    button.click();
    return true;
}

void clickAtOnceOnAltAccessKey(QAbstractButton& button)
{
    button.installEventFilter(new ImmediateAccessKey(&button));
}

}
