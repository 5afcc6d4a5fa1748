/*
 * Installs a filter object, owned by the box, that watches the box and, once the box shows, its
 * platform window. A key press or release that reaches that window while the box is hidden is
 * cloned and sent to the owner's top-level window, if the owner is visible. The original event is
 * then stopped.
 */
#include "late_keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tumblekast {

namespace {

class LateKeys final : public QObject {
public:
    explicit LateKeys(QWidget& box)
        : QObject(&box)
        , m_box(box)
    {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Keys come to the box's platform window, which exists once it shows.
        if (watched == &m_box) {
            if (event->type() == QEvent::Show && m_box.windowHandle())
                m_box.windowHandle()->installEventFilter(this);
            return false;
        }
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // While the box is visible it keeps its own keys.
        if (!key || m_box.isVisible())
            return false;
        QWindow* owner = ownerWindow();
        if (!owner)
            return false;
        std::unique_ptr<QEvent> late(event->clone());
        QCoreApplication::sendEvent(owner, late.get());
        return true;
    }

private:
    QWindow* ownerWindow() const
    {
        const QWidget* owner = m_box.parentWidget();
        // With no owner, or a hidden one, the key is not stopped and goes on as usual.
        return owner && owner->isVisible() ? owner->window()->windowHandle() : nullptr;
    }

    QWidget& m_box;
};

}

void passLateKeysToOwner(QWidget& box)
{
    new LateKeys(box);
}

}
