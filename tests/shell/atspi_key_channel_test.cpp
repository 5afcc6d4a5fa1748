#include "atspi_key_channel.h"
#include "atspi_key_event.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace tumblekast;

namespace {

// The desktop's accessibility registry as far as keys go, on the session
// bus that the test runs on, which stands in for the accessibility bus too.
// A reader behind it keeps the key "k", leaves every other key, and never
// answers about the key "z".
class FakeRegistry final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.atspi.DeviceEventController")

public:
    QList<AtspiKeyEvent> heard;

public slots:
    // Named in full: the bus finds the type by the name written here.
    bool NotifyListenersSync(const tumblekast::AtspiKeyEvent& event, const QDBusMessage& message)
    {
        heard << event;
        if (event.name == QLatin1String("z"))
            message.setDelayedReply(true);
        return event.name == QLatin1String("k");
    }
};

class FakeBusLauncher final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")

public:
    int asked = 0;

public slots:
    QString GetAddress()
    {
        ++asked;
        return qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    }
};

// Switched on as the desktop's bridge does when a reader asks for it.
void switchAccessibility(bool on)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
}

QKeyEvent typed(QChar character)
{
    return QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, character.unicode(), 0, character);
}

}

// The line to the desktop's registry, against a registry of the test's own:
// the address it finds, the call it makes and the answers it hands on.
class AtspiKeyChannelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void noReaderListensWhileAccessibilityIsOff();
    void theReaderKeepsItsKeysAndLeavesTheOthers();
    void aReaderThatNeverAnswersLeavesTheKeyToTheGame();

private:
    // What the channel answers about a key; nothing if it has not in five
    // seconds.
    static std::optional<bool> tell(AtspiKeyChannel& channel, QChar key);

    FakeRegistry m_registry;
    FakeBusLauncher m_launcher;
};

void AtspiKeyChannelTest::initTestCase()
{
    qDBusRegisterMetaType<AtspiKeyEvent>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), "the test runs on a session bus of its own");
    QVERIFY(bus.registerService(QStringLiteral("org.a11y.Bus")));
    QVERIFY(bus.registerObject(QStringLiteral("/org/a11y/bus"), &m_launcher, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.a11y.atspi.Registry")));
    QVERIFY(bus.registerObject(QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"), &m_registry,
        QDBusConnection::ExportAllSlots));
}

void AtspiKeyChannelTest::cleanup()
{
    switchAccessibility(false);
    m_registry.heard.clear();
}

std::optional<bool> AtspiKeyChannelTest::tell(AtspiKeyChannel& channel, QChar key)
{
    std::optional<bool> kept;
    channel.tell(typed(key), [&kept](bool answer) { kept = answer; });
    (void)QTest::qWaitFor([&kept] { return kept.has_value(); }, 5000);
    return kept;
}

void AtspiKeyChannelTest::noReaderListensWhileAccessibilityIsOff()
{
    AtspiKeyChannel channel;
    QVERIFY(!channel.readerListens());
    QTest::qWait(100);
    // Asking would start the bus where the desktop has not.
    QCOMPARE(m_launcher.asked, 0);
    switchAccessibility(true);
    QTRY_VERIFY(channel.readerListens());
}

void AtspiKeyChannelTest::theReaderKeepsItsKeysAndLeavesTheOthers()
{
    switchAccessibility(true);
    AtspiKeyChannel channel;
    QTRY_VERIFY(channel.readerListens());

    QCOMPARE(tell(channel, u'k'), true);
    QCOMPARE(tell(channel, u'l'), false);

    QCOMPARE(m_registry.heard.size(), 2);
    QCOMPARE(m_registry.heard.at(0), describeKey(typed(u'k')));
    QCOMPARE(m_registry.heard.at(1).name, QStringLiteral("l"));
}

void AtspiKeyChannelTest::aReaderThatNeverAnswersLeavesTheKeyToTheGame()
{
    switchAccessibility(true);
    AtspiKeyChannel channel;
    QTRY_VERIFY(channel.readerListens());
    QElapsedTimer waited;
    waited.start();

    QCOMPARE(tell(channel, u'z'), false);
    // Not before the reader had the time that a busy reader takes.
    QVERIFY(waited.elapsed() >= 500);
}

QTEST_MAIN(AtspiKeyChannelTest)
#include "atspi_key_channel_test.moc"
