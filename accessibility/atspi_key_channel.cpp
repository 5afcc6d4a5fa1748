#include "atspi_key_channel.h"

#include "atspi_key_event.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tumblekast {

namespace {

const QString BusName = QStringLiteral("tumblekast-reader-keys");

// A reader answers a key in a few tens of milliseconds, a few hundred when it
// is busy speaking; the toolkit's own bridge gives up after a hundred. Past a
// second the reader is stuck, and the key goes to the game without it.
constexpr int AnswerTimeoutMs = 1000;

QDBusConnection accessibilityBus()
{
    return QDBusConnection(BusName);
}

}

AtspiKeyChannel::AtspiKeyChannel()
{
    qDBusRegisterMetaType<AtspiKeyEvent>();
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        findBus();
}

AtspiKeyChannel::~AtspiKeyChannel()
{
    QAccessible::removeActivationObserver(this);
    QDBusConnection::disconnectFromBus(BusName);
}

bool AtspiKeyChannel::readerListens()
{
    // Qt's own bridge tells readers of keys only while accessibility is on,
    // and so does this one.
    return QAccessible::isActive() && accessibilityBus().isConnected();
}

void AtspiKeyChannel::accessibilityActiveChanged(bool active)
{
    if (active)
        findBus();
}

void AtspiKeyChannel::findBus()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (accessibilityBus().isConnected() || !session.isConnected())
        return;
    QDBusMessage askAddress = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
        QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    askAddress.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(session.asyncCall(askAddress), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QString> address = *finished;
        if (address.isValid())
            QDBusConnection::connectToBus(address.value(), BusName);
    });
}

void AtspiKeyChannel::tell(const QKeyEvent& key, Answer answer)
{
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
    notify << QVariant::fromValue(describeKey(key));
    auto* call = new QDBusPendingCallWatcher(accessibilityBus().asyncCall(notify, AnswerTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
        [answer = std::move(answer)](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<bool> kept = *finished;
            answer(kept.isValid() && kept.value());
        });
}

}
