/*
 * Tests how the application passes each key event through a screen reader before it reaches the
 * widget it was meant for. init installs a ScriptedReader, which writes every key it is told into
 * the test's ReaderLog and keeps that key's answer callback until a test calls answerNext.
 * KeyRecorder stands in for the game and lists the keys that reach it. Each test types keys,
 * answers them one at a time with processEvents in between, and compares what the reader was told
 * with what the game received. application() needs qApp to be an AccessibleApplication, so main
 * builds one before running the tests.
 */
#include "accessible_application.h"
#include "atspi_key_event.h"
#include "precise_sleep.h"
#include "reader_keys.h"
#include "test_doubles.h"

#include <QDBusMetaType>
#include <QTest>

using namespace tumblekast;
using namespace tumblekast::test;

namespace {

// What a screen reader's line has been told, and the answers it still owes,
// kept by the test: the line itself belongs to the application.
struct ReaderLog {
    // Returned by readerListens; while false, the "no reader" row expects keys to go straight to
    // the game without the reader being told.
    bool listens = true;
    QStringList told;
    // Answers in the order their keys were told; the tests find at most one here at a time,
    // because the next key is told only once the last one is answered.
    std::deque<ReaderKeyChannel::Answer> owed;

    void answerNext(bool kept)
    {
        QVERIFY(!owed.empty());
        // Moved out and popped before it is called, because calling it may tell the reader the
        // next key, which pushes a new answer; owed then holds only answers still owed.
        const ReaderKeyChannel::Answer answer = std::move(owed.front());
        owed.pop_front();
        answer(kept);
    }
};

QString keyName(const QKeyEvent& key)
{
    // A release gets " up" after its text, so one click of A is recorded as "a" then "a up".
    return key.type() == QEvent::KeyRelease ? key.text() + QStringLiteral(" up") : key.text();
}

class ScriptedReader final : public ReaderKeyChannel {
public:
    explicit ScriptedReader(ReaderLog& log)
        : m_log(log)
    {
    }
    bool readerListens() override { return m_log.listens; }
    void tell(const QKeyEvent& key, Answer answer) override
    {
        m_log.told << keyName(key);
        m_log.owed.push_back(std::move(answer));
    }

private:
    ReaderLog& m_log;
};

class KeyRecorder final : public QWidget {
public:
    QStringList received;

protected:
    void keyPressEvent(QKeyEvent* event) override { received << keyName(*event); }
    void keyReleaseEvent(QKeyEvent* event) override { received << keyName(*event); }
};

// Two keyClick calls, A then B, each give a press and then a release, in this order.
const QStringList TypedAB { "a", "a up", "b", "b up" };

}

// A screen reader hears each key before the game, one key at a time, and
// keeps the keys that are its own commands.
class ReaderKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keysReachTheGameAfterTheReader_data();
    void keysReachTheGameAfterTheReader();
    void aKeyTheReaderLeavesDuringAPauseWaitsForTheGame();
    void keysHeldWhenTheReaderGoesKeepTheirOrder();
    void aKeyForAWidgetThatIsGoneIsDropped();
    void theGameWindowRollsOnceTheReaderLeavesTheSpace();
    void keysAreDescribedAsTheRegistryReadsThem_data();
    void keysAreDescribedAsTheRegistryReadsThem();

private:
    static AccessibleApplication& application() { return *static_cast<AccessibleApplication*>(qApp); }

    ReaderLog m_reader;
    std::unique_ptr<KeyRecorder> m_game;
};

void ReaderKeysTest::init()
{
    // A fresh log drops any answers still owed by the last test; the reader installed next keeps a
    // reference to this member, which lives as long as the test object.
    m_reader = ReaderLog();
    application().tellKeysThrough(std::make_unique<ScriptedReader>(m_reader));
    m_game = std::make_unique<KeyRecorder>();
}

void ReaderKeysTest::cleanup()
{
    m_game.reset();
}

void ReaderKeysTest::keysReachTheGameAfterTheReader_data()
{
    QTest::addColumn<bool>("listens");
    // K: the reader keeps the key it is asked about; L: it leaves it.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("received");

    QTest::newRow("no reader: at once") << false << "" << TypedAB;
    QTest::newRow("the reader leaves all") << true << "LLLL" << TypedAB;
    // KKLL: the reader keeps "a" and "a up", so only b's press and release reach the game.
    QTest::newRow("the reader keeps its command") << true << "KKLL" << QStringList { "b", "b up" };
    // LKLL: a's press is left and reaches the game; its release is kept and never does.
    QTest::newRow("the reader keeps a release") << true << "LKLL" << QStringList { "a", "b", "b up" };
}

void ReaderKeysTest::keysReachTheGameAfterTheReader()
{
    QFETCH(bool, listens);
    QFETCH(QString, answers);
    QFETCH(QStringList, received);
    m_reader.listens = listens;

    QTest::keyClick(m_game.get(), Qt::Key_A);
    QTest::keyClick(m_game.get(), Qt::Key_B);
    // Each pass finds exactly one answer owed and the game still short of its final list, so no
    // key has gone past the reader before its answer.
    for (const QChar answer : answers) {
        QCOMPARE(m_reader.owed.size(), 1u);
        QVERIFY(m_game->received.size() < received.size());
        m_reader.answerNext(answer == u'K');
        QCoreApplication::processEvents();
    }

    // With no reader nothing is told, the loop does not run, and all four keys must already have
    // reached the game.
    QCOMPARE(m_reader.told, listens ? TypedAB : QStringList());
    QCOMPARE(m_game->received, received);
}

// The reader's answers come as queued calls, which the game takes even while
// it pauses between the frames of a roll; the key they free must still wait
// for the roll to end, like every other input.
void ReaderKeysTest::aKeyTheReaderLeavesDuringAPauseWaitsForTheGame()
{
    QTest::keyClick(m_game.get(), Qt::Key_A);
    // Queued, so this answer to "a" runs only when events are processed; "a up" being told
    // afterwards shows that it ran during the sleep.
    QMetaObject::invokeMethod(qApp, [this] { m_reader.answerNext(false); }, Qt::QueuedConnection);

    sleepPrecisely(20);

    QCOMPARE(m_reader.told, (QStringList { "a", "a up" }));
    // The press that answer freed is still held back.
    QVERIFY(m_game->received.isEmpty());
    m_reader.answerNext(false);
    QCoreApplication::processEvents();
    QCOMPARE(m_game->received, (QStringList { "a", "a up" }));
}

void ReaderKeysTest::keysHeldWhenTheReaderGoesKeepTheirOrder()
{
    QTest::keyClick(m_game.get(), Qt::Key_A);
    // b is typed after the reader stops listening, yet it must wait behind a's unanswered keys
    // rather than overtake them; c, typed once all are answered, goes straight through.
    m_reader.listens = false;
    QTest::keyClick(m_game.get(), Qt::Key_B);
    while (!m_reader.owed.empty()) {
        m_reader.answerNext(false);
        QCoreApplication::processEvents();
    }
    QTest::keyClick(m_game.get(), Qt::Key_C);

    QCOMPARE(m_game->received, (QStringList { "a", "a up", "b", "b up", "c", "c up" }));
}

void ReaderKeysTest::aKeyForAWidgetThatIsGoneIsDropped()
{
    QTest::keyClick(m_game.get(), Qt::Key_A);
    // The game widget is destroyed while a's press is owed; both answers, the press and then the
    // release told after it, are still given, and none is left owed.
    m_game.reset();
    m_reader.answerNext(false);
    m_reader.answerNext(false);
    QCoreApplication::processEvents();
    QVERIFY(m_reader.owed.empty());
}

// The window's keys come through the window system, not to a widget.
void ReaderKeysTest::theGameWindowRollsOnceTheReaderLeavesTheSpace()
{
    FormFixture fixture;
    fixture.faces = { 1, 2, 3, 4, 5, 6 };
    const std::unique_ptr<TMainForm> form = fixture.makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QTest::keyClick(form->windowHandle(), Qt::Key_Space);
    // The space is held while the reader decides, so the roll count has not moved yet.
    QCOMPARE(form->game().state().RollNo, 1);
    m_reader.answerNext(false);
    QCoreApplication::processEvents();

    QCOMPARE(form->game().state().RollNo, 2);
}

void ReaderKeysTest::keysAreDescribedAsTheRegistryReadsThem_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<quint32>("nativeModifiers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("typesText");
    QTest::addColumn<int>("modifiers");

    // Native modifier bits as X11 masks them: Control, and the first pointer button.
    constexpr quint32 control = 1 << 2;
    constexpr quint32 firstButton = 1 << 8;
    QTest::newRow("a digit") << QEvent::KeyPress << int(Qt::Key_2) << "2" << 0x32u << 0u << "2" << true << 0;
    QTest::newRow("a letter, released") << QEvent::KeyRelease << int(Qt::Key_A) << "a" << 0x61u << 0u << "a" << true << 0;
    QTest::newRow("a letter beyond ASCII") << QEvent::KeyPress << int(Qt::Key_Eacute) << "é" << 0xe9u << 0u << "é" << true << 0;
    QTest::newRow("the space") << QEvent::KeyPress << int(Qt::Key_Space) << " " << 0x20u << 0u << "space" << true << 0;
    QTest::newRow("an arrow") << QEvent::KeyPress << int(Qt::Key_Down) << "" << 0xff54u << 0u << "Down" << false << 0;
    // Return carries the text "\r" yet is expected not to type text, and is named from its keysym.
    QTest::newRow("return types no text") << QEvent::KeyPress << int(Qt::Key_Return) << "\r" << 0xff0du << 0u << "Return" << false << 0;
    QTest::newRow("a keypad key") << QEvent::KeyPress << int(Qt::Key_Minus) << "-" << 0xffadu << 0u << "-" << true << 0;
    // Only the Control bit is expected in modifiers; the button bit is not passed on.
    QTest::newRow("control held, a button too") << QEvent::KeyPress << int(Qt::Key_Home) << "" << 0xff50u
                                                 << (control | firstButton) << "Home" << false << int(control);
    // Without a keysym the name is empty and no text is typed.
    QTest::newRow("no keysym from the platform") << QEvent::KeyPress << int(Qt::Key_Up) << "" << 0u << 0u << "" << false << 0;
}

void ReaderKeysTest::keysAreDescribedAsTheRegistryReadsThem()
{
    QFETCH(QEvent::Type, type);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(quint32, keysym);
    QFETCH(quint32, nativeModifiers);
    QFETCH(QString, name);
    QFETCH(bool, typesText);
    QFETCH(int, modifiers);
    constexpr quint32 keycode = 38;
    QKeyEvent event(type, key, Qt::NoModifier, keycode, keysym, nativeModifiers, text);
    // 4000000123 is above INT_MAX, so the expected timestamp is that value's 32 bits read as an
    // int, which is negative.
    event.setTimestamp(4000000123u);

    const AtspiKeyEvent described = describeKey(event);

    QCOMPARE(described, (AtspiKeyEvent {
        .kind = type == QEvent::KeyRelease ? AtspiKeyEvent::Released : AtspiKeyEvent::Pressed,
        .keysym = int(keysym),
        .keycode = int(keycode),
        .modifiers = modifiers,
        .timestamp = int(4000000123u),
        .name = name,
        .typesText = typesText,
    }));
    // The registry reads no other layout.
    qDBusRegisterMetaType<AtspiKeyEvent>();
    // The D-Bus signature: an unsigned kind, then keysym, keycode, modifiers and timestamp as four
    // ints, the name as a string and typesText as a bool, in the struct's field order.
    QCOMPARE(QDBusMetaType::typeToSignature(QMetaType::fromType<AtspiKeyEvent>()), "(uiiiisb)");
}

int main(int argc, char* argv[])
{
    // Built before the test object, because application() casts qApp to this type.
    AccessibleApplication application(argc, argv);
    ReaderKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "reader_keys_test.moc"
