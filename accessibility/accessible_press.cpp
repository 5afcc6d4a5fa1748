#include "accessible_press.h"

#include "reader_press.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace tumblekast {

void pressLikeAClick(QWidget* control, std::function<void()> press)
{
    ReaderPress event(std::move(press));
    QWindow* window = control->window()->windowHandle();
    // A window without an input gate lets it through.
    if (!window || !QCoreApplication::sendEvent(window, &event))
        event.press();
}

}
