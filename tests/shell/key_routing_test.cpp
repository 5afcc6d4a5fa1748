/*
 * Checks routeKey, which decides what the game window does with a key press from the event, the
 * roll button's state and the Game menu's items. Each data row builds a QKeyEvent from a key, its
 * modifiers and the text it types. The test passes that event with the button's pressability and
 * caption, and with the three New items built once in initTestCase. describe turns the returned
 * route into one line, which is compared with the row's expected line.
 */
#include "key_routing.h"

#include <QAction>
#include <QKeyEvent>
#include <QTest>

#include <array>
#include <memory>

using namespace tumblekast;

namespace {

// One line for a route, so that a row's failure names both routes.
QByteArray describe(const KeyRoute& route)
{
    // Each name is looked up by its enumerator's value, so each list's order must follow that of
    // its enum; at() throws rather than read past the end.
    constexpr std::array Commands { "PassOn", "Nothing", "Roll", "PressRollButton", "SelectDie", "MoveSelection",
        "BookSelection", "ClearSelection", "TriggerMenuItem" };
    constexpr std::array Moves { "Previous", "Next", "First", "Last" };
    QByteArray text = Commands.at(std::size_t(route.command));
    // The die goes only with SelectDie, so the 6 key reads "SelectDie 6".
    if (route.command == KeyCommand::SelectDie)
        text += ' ' + QByteArray::number(route.die);
    if (route.command == KeyCommand::MoveSelection)
        text += ' ' + QByteArray(Moves.at(std::size_t(route.move)));
    // Any route that carries a menu item is named by the item's text, so F1 reads "TriggerMenuItem
    // local".
    if (route.menuItem)
        text += ' ' + route.menuItem->text().toUtf8();
    return text;
}

}

// Where each key of the game window goes, given the roll button's state and
// the Game menu's shortcuts: the keys' table in the README, row by row.
class KeyRoutingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keyGoesWhereTheKeysTableSays_data();
    void keyGoesWhereTheKeysTableSays();

private:
    // Owns the three New items for the whole run; each row lends routeKey raw pointers to them.
    std::array<std::unique_ptr<QAction>, 3> m_newGame;
};

// The Game menu's New items; the third one disabled, as an item can be.
void KeyRoutingTest::initTestCase()
{
    const std::array<std::pair<const char*, Qt::Key>, 3> items { { { "local", Qt::Key_F1 }, { "host", Qt::Key_F2 },
        { "join", Qt::Key_F3 } } };
    for (std::size_t i = 0; i < items.size(); ++i) {
        m_newGame[i] = std::make_unique<QAction>(QLatin1String(items[i].first));
        m_newGame[i]->setShortcut(items[i].second);
    }
    // Disabling "join" lets the F3 row show that a disabled item's shortcut is passed on, not
    // triggered.
    m_newGame[2]->setEnabled(false);
}

void KeyRoutingTest::keyGoesWhereTheKeysTableSays_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rollEnabled");
    QTest::addColumn<QString>("rollCaption");
    QTest::addColumn<QByteArray>("route");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The letter after & in the caption is the roll letter: R here and K in "&Kast (1.)".
    const QString roll = QStringLiteral("&Roll (1st)");
    const auto row = [&](const char* name, int key, Qt::KeyboardModifiers modifiers, const char* text,
                         bool rollEnabled, const QString& caption, const char* route) {
        QTest::newRow(name) << key << modifiers << QString::fromUtf8(text) << rollEnabled << caption << QByteArray(route);
    };

    // Space rolls whether or not the button can be pressed; the roll letter depends on it.
    row("Space", Qt::Key_Space, none, " ", true, roll, "Roll");
    row("Space, roll button disabled", Qt::Key_Space, none, " ", false, roll, "Roll");
    row("r", Qt::Key_R, none, "r", true, roll, "PressRollButton");
    row("Shift+R", Qt::Key_R, Qt::ShiftModifier, "R", true, roll, "PressRollButton");
    row("Alt+R", Qt::Key_R, Qt::AltModifier, "r", true, roll, "PressRollButton");
    // With the button disabled, a plain r is swallowed as Nothing, but Alt+R is passed on, so a
    // menu may still take it.
    row("r, roll button disabled", Qt::Key_R, none, "r", false, roll, "Nothing");
    row("Alt+R, roll button disabled", Qt::Key_R, Qt::AltModifier, "r", false, roll, "PassOn");
    row("Ctrl+R", Qt::Key_R, Qt::ControlModifier, "\x12", true, roll, "PassOn");
    row("Ctrl+Alt+R", Qt::Key_R, Qt::ControlModifier | Qt::AltModifier, "", true, roll, "PassOn");
    // The roll letter follows the caption: with "&Kast (1.)", K presses the button, and Alt+R is
    // passed on like any other Alt key.
    row("the roll letter of another language", Qt::Key_K, none, "k", true, QStringLiteral("&Kast (1.)"), "PressRollButton");
    row("R in that language", Qt::Key_R, Qt::AltModifier, "r", true, QStringLiteral("&Kast (1.)"), "PassOn");
    row("another letter", Qt::Key_X, none, "x", true, roll, "Nothing");

    row("1", Qt::Key_1, none, "1", true, roll, "SelectDie 1");
    row("6", Qt::Key_6, none, "6", true, roll, "SelectDie 6");
    row("keypad 3", Qt::Key_3, Qt::KeypadModifier, "3", true, roll, "SelectDie 3");
    row("digit, roll button disabled", Qt::Key_4, none, "4", false, roll, "SelectDie 4");
    // Only 1 to 6 select a die; 0 and 7 fall through to Nothing.
    row("0", Qt::Key_0, none, "0", true, roll, "Nothing");
    row("7", Qt::Key_7, none, "7", true, roll, "Nothing");
    row("Alt+1", Qt::Key_1, Qt::AltModifier, "1", true, roll, "PassOn");

    row("Up", Qt::Key_Up, none, "", true, roll, "MoveSelection Previous");
    row("Down", Qt::Key_Down, none, "", true, roll, "MoveSelection Next");
    row("keypad Down", Qt::Key_Down, Qt::KeypadModifier, "", true, roll, "MoveSelection Next");
    row("Home", Qt::Key_Home, none, "", true, roll, "MoveSelection First");
    row("End", Qt::Key_End, none, "", true, roll, "MoveSelection Last");
    row("Return", Qt::Key_Return, none, "\r", true, roll, "BookSelection");
    row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", true, roll, "BookSelection");
    row("Escape", Qt::Key_Escape, none, "\x1b", true, roll, "ClearSelection");
    // Shift or Ctrl with a selection key passes the key on instead of moving or booking.
    row("Shift+Down", Qt::Key_Down, Qt::ShiftModifier, "", true, roll, "PassOn");
    row("Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, "\r", true, roll, "PassOn");

    row("F1", Qt::Key_F1, none, "", true, roll, "TriggerMenuItem local");
    row("F2, roll button disabled", Qt::Key_F2, none, "", false, roll, "TriggerMenuItem host");
    // F3 matches a shortcut, but its item is disabled, so the key is passed on.
    row("F3, its item disabled", Qt::Key_F3, none, "", true, roll, "PassOn");
    row("Shift+F1", Qt::Key_F1, Qt::ShiftModifier, "", true, roll, "PassOn");
    row("Alt+G, a menu's letter", Qt::Key_G, Qt::AltModifier, "g", true, roll, "PassOn");
}

void KeyRoutingTest::keyGoesWhereTheKeysTableSays()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, rollEnabled);
    QFETCH(QString, rollCaption);
    QFETCH(QByteArray, route);
    // The text matters as well as the key: the routes of r, R and Alt+R are read from it together
    // with the modifiers.
    const QKeyEvent pressed(QEvent::KeyPress, key, modifiers, text);
    const QList<QAction*> menuItems { m_newGame[0].get(), m_newGame[1].get(), m_newGame[2].get() };

    // The roll button's state is given as plain values, so no button widget is needed.
    const KeyRoute routed = routeKey(pressed, { .pressable = rollEnabled, .caption = rollCaption }, menuItems);

    // Comparing text lines makes a failing row print both routes in words.
    QCOMPARE(describe(routed), route);
}

QTEST_MAIN(KeyRoutingTest)
#include "key_routing_test.moc"
