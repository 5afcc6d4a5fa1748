#include "input_gate.h"

#include "reader_press.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace tumblekast {

namespace {

std::optional<InputKind> kindOf(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return InputKind::Key;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return InputKind::Pointer;
    default:
        return event.type() == ReaderPress::type() ? std::optional(InputKind::ReaderPress) : std::nullopt;
    }
}

bool isKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

// Shift, Ctrl, Alt and the like pressed alone: nobody's shortcut. The menu
// bar hears Alt alone by its shortcut question as it is typed, and opens on
// Alt's release.
bool isLoneModifier(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

// Sees menus and boxes open and close anywhere in the program. Popups are
// menus; a modal window is a box. Only the shows and hides the program makes
// count: the window system's own (a minimised desktop) come in pairs around
// them.
class OpeningWatcher final : public QObject {
public:
    OpeningWatcher(QObject& gate, InputOwner& owner)
        : QObject(&gate)
        , m_gate(gate)
        , m_owner(owner)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool show = event->type() == QEvent::Show;
        if ((!show && event->type() != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow())
            return false;
        if (widget->windowType() == Qt::Popup) {
            show ? m_owner.menuOpened() : m_owner.menuClosed();
        } else if (widget->isModal()) {
            // The gate hears the keys that reach the box once it has closed.
            if (show && widget->windowHandle())
                widget->windowHandle()->installEventFilter(&m_gate);
            show ? m_owner.boxOpened() : m_owner.boxClosed();
        }
        return false;
    }

private:
    QObject& m_gate;
    InputOwner& m_owner;
};

}

InputGate::InputGate(QWidget& window, std::function<bool()> busy, std::function<bool(const QKeyEvent&)> windowsOwnKey)
    : QObject(&window)
    , m_window(window)
    , m_windowsOwnKey(std::move(windowsOwnKey))
    , m_owner([this](std::function<void()> soon) { QTimer::singleShot(0, this, std::move(soon)); }, std::move(busy))
{
    // The window's platform window, which input reaches first, exists once
    // the window is shown. Menus and boxes are seen opening wherever they are.
    window.installEventFilter(this);
    watchWindowHandle();
    new OpeningWatcher(*this, m_owner);
}

InputGate::~InputGate() = default;

void InputGate::watchWindowHandle()
{
    if (QWindow* handle = m_window.windowHandle()) {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
}

// Qt asks whether a key is taken as a key, before it tries the shortcuts,
// twice: at the platform window as the key is typed, where the gate takes
// every key from them; and at the window itself as a key sent on (by the
// gate or a screen reader's bridge) reaches it, where only the window's own
// keys are taken and the rest meet the shortcuts in their turn.
bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    const bool shortcutQuestion = event->type() == QEvent::ShortcutOverride;
    if (watched == &m_window) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            watchWindowHandle();
        if (shortcutQuestion && m_windowsOwnKey(static_cast<QKeyEvent&>(*event)))
            return answerShortcutQuestion(*event);
        // An open menu passes a key it has no use for to the menu bar, and
        // from there the toolkit hands it up to the window: it was the
        // menu's, and goes no further, also when the menu has closed on it.
        if (isKey(*event) && (QApplication::activePopupWidget() || event == m_keyIntoAMenu))
            return true;
        return event->type() == ReaderPress::type() && takeWindowInput(watched, event);
    }
    if (watched == m_window.windowHandle() && shortcutQuestion && !isLoneModifier(static_cast<QKeyEvent&>(*event)))
        return answerShortcutQuestion(*event);
    if (watched == m_window.windowHandle() && isKey(*event))
        m_keyIntoAMenu = QApplication::activePopupWidget() ? event : nullptr;
    if (event == m_passing || !kindOf(*event))
        return false;
    if (watched == m_window.windowHandle())
        return takeWindowInput(watched, event);
    return isKey(*event) && watched->isWindowType() && passLateKey(static_cast<QWindow&>(*watched), event);
}

bool InputGate::takeWindowInput(QObject* receiver, QEvent* event)
{
    const InputKind kind = *kindOf(*event);
    const bool taken = m_owner.arrive(kind, [&] { return handOnLater(receiver, *event); });
    if (kind == InputKind::ReaderPress) {
        // Nothing beyond the gate knows a reader's press: let through, it runs now.
        if (!taken)
            static_cast<ReaderPress*>(event)->press();
        return true;
    }
    // Only a key sent on meets the shortcuts again: one let through as typed
    // is sent on from here.
    if (!taken && event->type() == QEvent::KeyPress && event->spontaneous()) {
        passOn(receiver, event);
        return true;
    }
    return taken;
}

InputOwner::HandOn InputGate::handOnLater(QObject* receiver, const QEvent& event)
{
    if (event.type() == ReaderPress::type())
        return [press = static_cast<const ReaderPress&>(event).press](InputRoute) { press(); };
    std::shared_ptr<QEvent> copy(event.clone());
    return [this, receiver = QPointer<QObject>(receiver), copy](InputRoute route) {
        QObject* target = receiver;
        if (route == InputRoute::Box) {
            QWidget* box = QApplication::activeModalWidget();
            target = box ? box->windowHandle() : nullptr;
        }
        if (target)
            passOn(target, copy.get());
    };
}

void InputGate::passOn(QObject* target, QEvent* event)
{
    const QEvent* outer = std::exchange(m_passing, event);
    QCoreApplication::sendEvent(target, event);
    m_passing = outer;
}

// The key comes on as a key press, which the shortcuts do not take.
bool InputGate::answerShortcutQuestion(QEvent& question)
{
    question.accept();
    return true;
}

// Keys that come to a box once it has closed (typed right after the key that
// closed it, or held meanwhile by a screen reader) belong to the window the
// box returned to, and take their place among its input.
bool InputGate::passLateKey(QWindow& box, QEvent* event)
{
    QWindow* window = m_window.windowHandle();
    if (box.isVisible() || !window || !m_window.isVisible())
        return false;
    if (!takeWindowInput(window, event))
        passOn(window, event);
    return true;
}

}
