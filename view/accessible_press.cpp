/*
 * Defers a press to a later turn of the event loop, as a click would arrive. It is dropped if the
 * control is gone by then, or if a modal window other than the control's own is active.
 */
#include "accessible_press.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tumblekast {

namespace {

bool blockedByABox(const QWidget& control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != control.window();
}

}

void pressLikeAClick(QWidget* control, std::function<void()> press)
{
    QMetaObject::invokeMethod(
        control,
        [control = QPointer<QWidget>(control), press = std::move(press)] {
            if (control && !blockedByABox(*control))
                press();
        },
        Qt::QueuedConnection);
}

}
