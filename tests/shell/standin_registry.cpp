#include "standin_registry.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QMutex>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <deque>

namespace tumblekast::test {

QDBusArgument& operator<<(QDBusArgument& argument, const AtspiObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AtspiObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

namespace {

// A listener as the registry lists it: its bus name and the events it wants.
struct EventListener {
    QString listener;
    QString event;
};

QDBusArgument& operator<<(QDBusArgument& argument, const EventListener& listener)
{
    argument.beginStructure();
    argument << listener.listener << listener.event;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, EventListener& listener)
{
    argument.beginStructure();
    argument >> listener.listener >> listener.event;
    argument.endStructure();
    return argument;
}

}

}

Q_DECLARE_METATYPE(tumblekast::test::EventListener)

namespace tumblekast::test {

namespace {

constexpr auto LauncherName = "org.a11y.Bus";
constexpr auto RegistryName = "org.a11y.atspi.Registry";

// The bus stands in for the accessibility bus too.
QString sessionBusAddress()
{
    return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
}

// How far the bridge has come, in the order it gets there.
enum class Stage { Waiting, AddressAsked, Embedded, ListenersAsked };

}

struct RegistryState {
    mutable QMutex mutex;
    std::chrono::milliseconds delay{};
    Stage stage = Stage::Waiting;
    QString application;
    QStringList heardKeys;
    int answeredKeys = 0;
};

namespace {

// A key as the bridge describes it: (type, id, hardware code, modifiers,
// timestamp, text, is text). Read field by field, the description is the
// same whatever integer types a version of Qt gives them.
QString describeKey(const QDBusArgument& event)
{
    QVariantList fields;
    event.beginStructure();
    while (!event.atEnd())
        fields << event.asVariant();
    event.endStructure();
    constexpr int typeField = 0;
    constexpr int textField = 5;
    const QString type = fields.value(typeField).toUInt() == 0 ? QStringLiteral("press") : QStringLiteral("release");
    return type + u' ' + fields.value(textField).toString();
}

// Every object of the launcher and the registry, in one: each call is told
// apart by its path, interface and name.
class RegistryObject final : public QDBusVirtualObject {
public:
    explicit RegistryObject(std::shared_ptr<RegistryState> state)
        : m_state(std::move(state))
    {
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString call = message.interface() + u'.' + message.member();
        if (call == QLatin1String("org.a11y.Bus.GetAddress")) {
            reach(Stage::AddressAsked);
            return connection.send(message.createReply(sessionBusAddress()));
        }
        if (call.startsWith(QLatin1String("org.freedesktop.DBus.Properties.Get")))
            return connection.send(accessibilityStatus(message));
        if (call == QLatin1String("org.a11y.atspi.Socket.Embed"))
            return embed(message, connection);
        if (call == QLatin1String("org.a11y.atspi.Registry.GetRegisteredEvents"))
            return listListeners(message, connection);
        if (call == QLatin1String("org.a11y.atspi.DeviceEventController.NotifyListenersSync"))
            return hearKey(message, connection);
        return false;
    }

private:
    void reach(Stage stage)
    {
        const QMutexLocker lock(&m_state->mutex);
        m_state->stage = std::max(m_state->stage, stage);
    }

    // org.a11y.Status: a reader runs, and so accessibility is on.
    static QDBusMessage accessibilityStatus(const QDBusMessage& message)
    {
        if (message.member() == QLatin1String("GetAll")) {
            const QVariantMap status{{QStringLiteral("IsEnabled"), true}, {QStringLiteral("ScreenReaderEnabled"), true}};
            return message.createReply(status);
        }
        return message.createReply(QVariant::fromValue(QDBusVariant(true)));
    }

    bool embed(const QDBusMessage& message, const QDBusConnection& connection)
    {
        {
            const QMutexLocker lock(&m_state->mutex);
            m_state->application = message.service();
        }
        reach(Stage::Embedded);
        const AtspiObjectReference desktop{connection.baseService(), QDBusObjectPath(QLatin1String(AtspiRootPath))};
        return connection.send(message.createReply(QVariant::fromValue(desktop)));
    }

    // A reader that follows the focus: the bridge starts telling of keys as
    // soon as anyone listens to anything.
    bool listListeners(const QDBusMessage& message, const QDBusConnection& connection)
    {
        reach(Stage::ListenersAsked);
        const QList<EventListener> listeners{{connection.baseService(), QStringLiteral("focus:")}};
        return connection.send(message.createReply(QVariant::fromValue(listeners)));
    }

    bool hearKey(const QDBusMessage& message, const QDBusConnection& connection)
    {
        std::chrono::milliseconds delay{};
        {
            const QMutexLocker lock(&m_state->mutex);
            m_state->heardKeys << describeKey(message.arguments().value(0).value<QDBusArgument>());
            delay = m_state->delay;
        }
        constexpr bool kept = false;
        m_answers.push_back({message.createReply(kept), std::chrono::steady_clock::now() + delay});
        answerDueKeys(connection);
        return true;
    }

    // The answers are due in the order the keys came, each its delay after
    // its key, unless the delay has been shortened between keys: then an
    // answer waits for those before it.
    void answerDueKeys(const QDBusConnection& connection)
    {
        while (!m_answers.empty() && m_answers.front().due <= std::chrono::steady_clock::now()) {
            connection.send(m_answers.front().reply);
            m_answers.pop_front();
            const QMutexLocker lock(&m_state->mutex);
            ++m_state->answeredKeys;
        }
        if (m_answers.empty())
            return;
        if (!m_nextAnswer) {
            m_nextAnswer = new QTimer(this);
            m_nextAnswer->setSingleShot(true);
            m_nextAnswer->setTimerType(Qt::PreciseTimer);
            connect(m_nextAnswer, &QTimer::timeout, this, [this, connection] { answerDueKeys(connection); });
        }
        m_nextAnswer->start(std::chrono::ceil<std::chrono::milliseconds>(m_answers.front().due - std::chrono::steady_clock::now()));
    }

    struct Answer {
        QDBusMessage reply;
        std::chrono::steady_clock::time_point due;
    };

    std::shared_ptr<RegistryState> m_state;
    std::deque<Answer> m_answers;
    QTimer* m_nextAnswer = nullptr;
};

QString whereTheBridgeStopped(Stage stage)
{
    switch (stage) {
    case Stage::Waiting:
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return QStringLiteral("the offscreen platform has no AT-SPI bridge: run the program on xcb");
        return QStringLiteral("Qt's AT-SPI bridge never asked for the accessibility bus");
    case Stage::AddressAsked:
        return QStringLiteral("Qt's AT-SPI bridge found the accessibility bus but never registered the program");
    case Stage::Embedded:
        return QStringLiteral("Qt's AT-SPI bridge registered the program but never asked who listens");
    case Stage::ListenersAsked:
        break;
    }
    return {};
}

}

StandinRegistry::StandinRegistry(std::chrono::milliseconds answerDelay)
    : m_state(std::make_shared<RegistryState>())
    , m_thread(std::make_unique<QThread>())
{
    m_state->delay = answerDelay;
    qDBusRegisterMetaType<AtspiObjectReference>();
    qDBusRegisterMetaType<QList<AtspiObjectReference>>();
    qDBusRegisterMetaType<EventListener>();
    qDBusRegisterMetaType<QList<EventListener>>();

    // Without an address Qt would start a bus through X, whose address the
    // launcher could not give the bridge.
    QDBusConnection bus = sessionBusAddress().isEmpty() ? QDBusConnection(QString()) : QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_problem = QStringLiteral("no session bus: run the program under dbus-run-session --");
        return;
    }
    m_thread->setObjectName(QStringLiteral("standin registry"));
    m_thread->start();
    // The objects before the names: the bridge calls as soon as it sees
    // them. The bus gives the object helpers of its own, which move with it.
    auto* object = new RegistryObject(m_state);
    bus.registerVirtualObject(QStringLiteral("/org/a11y"), object, QDBusConnection::SubPath);
    object->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, object, &QObject::deleteLater);
    for (const char* name : {LauncherName, RegistryName}) {
        if (!bus.registerService(QLatin1String(name))) {
            m_problem = QStringLiteral("%1 is taken on this bus: run the program under dbus-run-session --, away "
                                       "from the desktop's own registry")
                            .arg(QLatin1String(name));
        }
    }
}

StandinRegistry::~StandinRegistry()
{
    if (!m_thread->isRunning())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QStringLiteral("/org/a11y"), QDBusConnection::UnregisterTree);
    for (const char* name : {LauncherName, RegistryName})
        bus.unregisterService(QLatin1String(name));
    m_thread->quit();
    m_thread->wait();
}

void StandinRegistry::setAnswerDelay(std::chrono::milliseconds delay)
{
    const QMutexLocker lock(&m_state->mutex);
    m_state->delay = delay;
}

QString StandinRegistry::waitUntilLive(std::chrono::milliseconds timeout)
{
    if (!m_problem.isEmpty())
        return m_problem;
    // Qt asks who listens with a call that blocks the GUI thread and starts
    // holding keys before it returns to the event loop: once this thread
    // sees that the question came, the bridge is live.
    const auto stage = [this] {
        const QMutexLocker lock(&m_state->mutex);
        return m_state->stage;
    };
    // The platform makes its bridge when first asked whether accessibility
    // is on, as it is as soon as a window shows.
    (void)QAccessible::isActive();
    (void)QTest::qWaitFor([&stage] { return stage() == Stage::ListenersAsked; }, int(timeout.count()));
    return whereTheBridgeStopped(stage());
}

QStringList StandinRegistry::heardKeys() const
{
    const QMutexLocker lock(&m_state->mutex);
    return m_state->heardKeys;
}

int StandinRegistry::answeredKeys() const
{
    const QMutexLocker lock(&m_state->mutex);
    return m_state->answeredKeys;
}

QString StandinRegistry::application() const
{
    const QMutexLocker lock(&m_state->mutex);
    return m_state->application;
}

}
