#pragma once

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QThread;

namespace tumblekast::test {

// Where a program keeps its root object on the accessibility bus, and the
// registry the desktop's.
inline constexpr auto AtspiRootPath = "/org/a11y/atspi/accessible/root";

// An object on the accessibility bus as AT-SPI names it: the bus name of the
// program that serves it and its path there.
struct AtspiObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const AtspiObjectReference& reference);
const QDBusArgument& operator>>(const QDBusArgument& argument, AtspiObjectReference& reference);

struct RegistryState;

// The desktop's accessibility registry and the launcher of its bus, served by
// a program of its own on the session bus it runs on (start it under
// `dbus-run-session --`), which stands in for the accessibility bus too. Qt's
// own AT-SPI bridge goes live against it as against a desktop's: it holds
// each key typed into the program, tells the registry of it and hands it on
// once the registry has answered, or once Qt has given up waiting.
//
// Accessibility is switched on the way a desktop does it: the launcher says
// that org.a11y.Status IsEnabled is true, which Qt 6.4 and 6.8 read as soon
// as the launcher's name appears on the bus. QT_LINUX_ACCESSIBILITY_ALWAYS_ON
// is not needed, and QAccessible::setActive() alone would not do: it does
// not join the accessibility bus. Only a platform with an AT-SPI bridge goes
// live: xcb (under Xvfb, say) and wayland have one, offscreen has none.
//
// The bridge goes live once in a program's life, so a program keeps one
// registry and changes its delay between cases.
//
// The registry answers on a thread of its own: Qt registers the program and
// asks for the listeners with calls that block the GUI thread.
class StandinRegistry final {
public:
    explicit StandinRegistry(std::chrono::milliseconds answerDelay = {});
    ~StandinRegistry();
    StandinRegistry(const StandinRegistry&) = delete;
    StandinRegistry& operator=(const StandinRegistry&) = delete;

    // How long the registry takes to answer that it leaves a key ("not
    // kept"); the answers go out in the order the keys came.
    void setAnswerDelay(std::chrono::milliseconds delay);

    // Runs the event loop until the bridge tells the registry of each key
    // typed. Empty then; otherwise what the bridge did not get to, and why.
    QString waitUntilLive(std::chrono::milliseconds timeout = std::chrono::seconds(3));

    // The keys the bridge has told of, in the order it did, as "press a",
    // "release Return" (the text of a key, or the name Qt gives the keys
    // without one).
    QStringList heardKeys() const;
    int answeredKeys() const;
    // The bus name under which Qt's bridge registered the program.
    QString application() const;

private:
    QString m_problem;
    // Shared with the registry's thread, which the registry outlives.
    std::shared_ptr<RegistryState> m_state;
    std::unique_ptr<QThread> m_thread;
};

}

Q_DECLARE_METATYPE(tumblekast::test::AtspiObjectReference)
