#include "accessible_press.h"

#include "reader_press.h"

#include <QCoreApplication>
#include <QWidget>

namespace tumblekast {

void pressLikeAClick(QWidget* control, std::function<void()> press)
{
    ReaderPress event(std::move(press));
    // A window without an input gate lets it through.
    if (!QCoreApplication::sendEvent(control->window(), &event))
        event.press();
}

}
