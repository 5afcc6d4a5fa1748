#pragma once

#include <QList>
#include <QRect>

namespace tumblekast {

// What the game window needs to know of the desktop it opens on. The window
// is handed one, so that tests can stand in for screens and platforms the
// test machine does not have.
class Desktop {
public:
    virtual ~Desktop() = default;

    // False where a window can neither learn nor choose its place on the
    // screen, as on a native Wayland session.
    virtual bool reportsWindowPositions() const = 0;
    // What panels and docks leave free of each screen, in the coordinates
    // that place windows.
    virtual QList<QRect> availableAreas() const = 0;
};

// The desktop the program runs on.
class SystemDesktop final : public Desktop {
public:
    bool reportsWindowPositions() const override;
    QList<QRect> availableAreas() const override;
};

}
