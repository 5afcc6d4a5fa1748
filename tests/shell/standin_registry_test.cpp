#include "standin_registry.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace tumblekast::test;
using namespace std::chrono_literals;

namespace {

// Qt's bridge hands a key on unanswered once it has waited this long.
constexpr auto BridgeGivesUpAfter = 100ms;

// A window that notes each key it receives, and how many keys the registry
// had heard of and answered by then.
class KeyNotingWindow final : public QWidget {
public:
    struct Arrival {
        QString key;
        int heard = 0;
        int answered = 0;
    };

    explicit KeyNotingWindow(const StandinRegistry& registry)
        : m_registry(registry)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

    QList<Arrival> arrivals;

protected:
    void keyPressEvent(QKeyEvent* event) override { note(QStringLiteral("press"), *event); }
    void keyReleaseEvent(QKeyEvent* event) override { note(QStringLiteral("release"), *event); }

private:
    void note(const QString& type, const QKeyEvent& event)
    {
        arrivals << Arrival{type + u' ' + QKeySequence(event.key()).toString(), int(m_registry.heardKeys().size()),
            m_registry.answeredKeys()};
    }

    const StandinRegistry& m_registry;
};

struct TypedKey {
    Qt::Key key;
    // As the bridge tells the registry of it.
    QString told;
};

// Letters go by their text, the keys without one by Qt's names for them.
const QList<TypedKey> typedKeys{
    {Qt::Key_A, QStringLiteral("a")},
    {Qt::Key_Return, QStringLiteral("Return")},
    {Qt::Key_B, QStringLiteral("b")},
    {Qt::Key_Left, QStringLiteral("Left")},
};

QStringList pressesAndReleases(const QStringList& keys)
{
    QStringList both;
    for (const QString& key : keys)
        both << QStringLiteral("press ") + key << QStringLiteral("release ") + key;
    return both;
}

}

// Qt's own AT-SPI bridge against a registry of the test's own: each key typed
// reaches the registry first and the window after it, in the order typed,
// whether the registry answers at once or after the bridge gave up on it.
class StandinRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachKeyReachesTheRegistryAndThenTheWindow_data();
    void eachKeyReachesTheRegistryAndThenTheWindow();

private:
    StandinRegistry m_registry;
};

void StandinRegistryTest::initTestCase()
{
    const QString problem = m_registry.waitUntilLive();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void StandinRegistryTest::eachKeyReachesTheRegistryAndThenTheWindow_data()
{
    QTest::addColumn<int>("answerDelayMs");
    QTest::newRow("answered at once") << 0;
    QTest::newRow("answered after the bridge gave up") << 150;
}

void StandinRegistryTest::eachKeyReachesTheRegistryAndThenTheWindow()
{
    QFETCH(int, answerDelayMs);
    const std::chrono::milliseconds answerDelay(answerDelayMs);
    m_registry.setAnswerDelay(answerDelay);
    KeyNotingWindow window(m_registry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qsizetype heardBefore = m_registry.heardKeys().size();

    QStringList told;
    QStringList received;
    for (const TypedKey& typed : typedKeys) {
        QTest::keyClick(window.windowHandle(), typed.key);
        told << typed.told;
        received << QKeySequence(typed.key).toString();
    }

    QTRY_COMPARE(window.arrivals.size(), received.size() * 2);
    QCOMPARE(m_registry.heardKeys().mid(heardBefore), pressesAndReleases(told));
    for (qsizetype i = 0; i < window.arrivals.size(); ++i) {
        const KeyNotingWindow::Arrival& arrival = window.arrivals.at(i);
        QCOMPARE(arrival.key, pressesAndReleases(received).at(i));
        QVERIFY2(arrival.heard > heardBefore + i, "the window had a key before the registry heard of it");
        if (answerDelay < BridgeGivesUpAfter)
            QVERIFY2(arrival.answered > heardBefore + i, "the window had a key before the registry answered");
    }
}

QTEST_MAIN(StandinRegistryTest)
#include "standin_registry_test.moc"
