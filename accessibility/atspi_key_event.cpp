/*
 * Converts a Qt key event into the structure the accessibility registry passes to keyboard
 * listeners, and streams that structure over D-Bus in a fixed field order. describeKey takes
 * keysym, keycode and modifiers from the event's native values. It takes the name from the typed
 * text, or else from the keysym through xkbcommon.
 */
#include "atspi_key_event.h"

#include <QDBusArgument>
#include <QKeyEvent>

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>

namespace tumblekast {

namespace {

// The X state's modifier bits; the bits above are mouse buttons.
constexpr quint32 ModifierBits = 0xff;

bool typesText(const QString& text)
{
    // Text counts as typed only if it is non-empty and every character is printable, so keys that
    // produce control characters fall back to their keysym name.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

QString keysymName(quint32 keysym)
{
    // Keysym 0 gets no name.
    if (keysym == 0)
        return {};
    std::array<char, 64> name{};
    // A non-positive result means no name is known for the keysym, and the name is then empty.
    if (xkb_keysym_get_name(keysym, name.data(), name.size()) <= 0)
        return {};
    return QString::fromLatin1(name.data());
}

}

AtspiKeyEvent describeKey(const QKeyEvent& key)
{
    const QString text = key.text();
    const bool typed = typesText(text);
    // Readers match their commands on keysym names. A typed character is
    // its own name, but a typed space is not; it goes by "space".
    const bool namedByText = typed && text != QLatin1String(" ");
    return AtspiKeyEvent{
        .kind = key.type() == QEvent::KeyRelease ? AtspiKeyEvent::Released : AtspiKeyEvent::Pressed,
        .keysym = int(key.nativeVirtualKey()),
        .keycode = int(key.nativeScanCode()),
        .modifiers = int(key.nativeModifiers() & ModifierBits),
        .timestamp = int(key.timestamp()),
        .name = namedByText ? text : keysymName(key.nativeVirtualKey()),
        .typesText = typed,
    };
}

QDBusArgument& operator<<(QDBusArgument& argument, const AtspiKeyEvent& event)
{
    argument.beginStructure();
    // operator>> reads the fields in this same order, so changing one without the other breaks the
    // round trip.
    argument << event.kind << event.keysym << event.keycode << event.modifiers << event.timestamp << event.name
             << event.typesText;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AtspiKeyEvent& event)
{
    argument.beginStructure();
    argument >> event.kind >> event.keysym >> event.keycode >> event.modifiers >> event.timestamp >> event.name
        >> event.typesText;
    argument.endStructure();
    return argument;
}

}
