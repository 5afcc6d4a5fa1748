#include "accessible_press.h"

#include "input_gate.h"

#include <QWidget>

namespace tumblekast {

void pressLikeAClick(QWidget* control, std::function<void()> press)
{
    if (InputGate* gate = InputGate::of(*control))
        gate->press(std::move(press));
    else
        press();
}

}
