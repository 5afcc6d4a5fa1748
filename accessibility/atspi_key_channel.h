#pragma once

#include "reader_keys.h"

#include <QObject>

namespace tumblekast {

// The desktop's accessibility registry, which hands each key to the screen
// readers listening for keys and answers whether one kept it. It is found
// on the session bus as the game starts; until then, without it, and once
// it has gone, no reader listens.
class AtspiKeyChannel final : public QObject, public ReaderKeyChannel {
public:
    AtspiKeyChannel();
    ~AtspiKeyChannel() override;

    bool readerListens() const override;
    void tell(const QKeyEvent& key, Answer answer) override;
};

}
