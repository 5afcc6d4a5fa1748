#include "random_play.h"
#include "test_doubles.h"

#include <QElapsedTimer>
#include <QTest>

#include <vector>

using namespace tumblekast;
using namespace tumblekast::test;

namespace {

// A short session for every build; TUMBLEKAST_RANDOM_EVENTS makes it long and
// TUMBLEKAST_RANDOM_SEED replays one session.
constexpr int DefaultEvents = 1000;
constexpr std::array<unsigned, 4> DefaultSeeds { 1, 2, 3, 4 };

int eventCount()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("TUMBLEKAST_RANDOM_EVENTS", &ok);
    return ok && events > 0 ? events : DefaultEvents;
}

}

// Long random sessions against the real window: whatever the player clicks
// or types, also while animations and sounds hold the window, the game keeps
// its rules after every input.
class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void gamesKeepTheirRulesWhateverThePlayerDoes_data();
    void gamesKeepTheirRulesWhateverThePlayerDoes();
};

// Every session starts with the default options, so that a seed replays.
void RandomPlayTest::init()
{
    QFile::remove(settingsBesideProgram());
}

void RandomPlayTest::gamesKeepTheirRulesWhateverThePlayerDoes_data()
{
    QTest::addColumn<unsigned>("seed");

    bool replay = false;
    const unsigned seed = qEnvironmentVariable("TUMBLEKAST_RANDOM_SEED").toUInt(&replay);
    for (const unsigned each : replay ? std::vector { seed } : std::vector(DefaultSeeds.begin(), DefaultSeeds.end()))
        QTest::addRow("seed %u", each) << each;
}

void RandomPlayTest::gamesKeepTheirRulesWhateverThePlayerDoes()
{
    QFETCH(unsigned, seed);
    // Odd seeds begin with animated dice, even ones with still dice; the
    // option is toggled at random from then on.
    const bool animated = seed % 2 == 1;
    const int events = eventCount();
    qInfo("%d random inputs from seed %u; replay with TUMBLEKAST_RANDOM_SEED=%u TUMBLEKAST_RANDOM_EVENTS=%d",
        events, seed, seed, events);
    QElapsedTimer clock;
    clock.start();

    RandomPlay play(seed, animated);
    for (int event = 0; event < events; ++event) {
        play.step();
        if (!play.violations().isEmpty())
            QFAIL(qPrintable(QStringLiteral("Seed %1. ").arg(seed) + play.report()));
    }
    play.finish();
    if (!play.violations().isEmpty())
        QFAIL(qPrintable(QStringLiteral("Seed %1. ").arg(seed) + play.report()));
    qInfo("%s; %.1f s", qPrintable(play.summary()), double(clock.elapsed()) / 1000);
}

// The session's application lets its recorder see every delivery of an event
// begin and end.
int main(int argc, char** argv)
{
    WatchedApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    RandomPlayTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "random_play_test.moc"
