#include "popups_closed.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace tumblekast {

namespace {

// Watches popups hide until the last one has gone. A popup leaves the
// application's list of popups only after its hide event, so the list is
// read once that event has been handled.
class PopupWatcher final : public QObject {
public:
    explicit PopupWatcher(Later::Ended ended)
        : QObject(QCoreApplication::instance())
        , m_ended(std::move(ended))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
            QTimer::singleShot(0, this, &PopupWatcher::endWhenNoneIsOpen);
        return false;
    }

private:
    void endWhenNoneIsOpen()
    {
        if (QApplication::activePopupWidget())
            return;
        deleteLater();
        std::exchange(m_ended, {})();
    }

    Later::Ended m_ended;
};

}

Later popupsClosed()
{
    return Later([](Later::Ended ended) { new PopupWatcher(std::move(ended)); });
}

}
