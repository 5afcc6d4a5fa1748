#pragma once

#include <QMetaType>
#include <QString>

class QDBusArgument;
class QKeyEvent;

namespace tumblekast {

// A key as the desktop's accessibility registry hands it to a screen
// reader's keyboard listeners: the fields the X server gives a key, as
// toolkits report them.
struct AtspiKeyEvent {
    enum Kind : uint { Pressed = 0, Released = 1 };

    uint kind = Pressed;
    int keysym = 0;
    int keycode = 0;
    int modifiers = 0;
    int timestamp = 0;
    // What the key types, or the name of its keysym ("Down", "space").
    QString name;
    bool typesText = false;

    bool operator==(const AtspiKeyEvent&) const = default;
};

AtspiKeyEvent describeKey(const QKeyEvent& key);

QDBusArgument& operator<<(QDBusArgument& argument, const AtspiKeyEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, AtspiKeyEvent& event);

}

Q_DECLARE_METATYPE(tumblekast::AtspiKeyEvent)
