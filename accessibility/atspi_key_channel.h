#pragma once

#include "reader_keys.h"

#include <QAccessible>
#include <QObject>

namespace tumblekast {

// The desktop's accessibility registry, which hands each key to the screen
// readers listening for keys and answers whether one kept it. Its bus is
// looked for when Qt switches accessibility on, having found the bus
// running; the game never starts it. Until it is found, and once it has
// gone, no reader listens.
class AtspiKeyChannel final : public QObject, public ReaderKeyChannel, public QAccessible::ActivationObserver {
public:
    AtspiKeyChannel();
    ~AtspiKeyChannel() override;

    bool readerListens() override;
    void tell(const QKeyEvent& key, Answer answer) override;
    void accessibilityActiveChanged(bool active) override;

private:
    void findBus();
};

}
