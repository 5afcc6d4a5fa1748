#pragma once

#include "game_input.h"
#include "task.h"

#include <deque>
#include <functional>
#include <optional>
#include <variant>

namespace tumblekast {

// What a piece of the player's input is, which decides where it may go.
enum class InputKind {
    Key,         // a key, with whatever shortcut it is
    Pointer,     // a mouse button or the wheel over the window or its menu bar
    ReaderPress, // a screen reader's press on one of the window's controls
};

// Where a piece of input is handed on to.
enum class InputRoute {
    Window, // the game window, or the menu open over it, which takes its keys
    Box,    // the box that blocks the window
};

// The one owner of the player's input to the game window: it alone decides
// where each piece goes and when. It knows whether the game runs an
// operation, whether one of the game's let-in points is handing input on,
// and which menus and boxes are open; it holds the one queue of what waits,
// in the order it came.
//
// - Idle, with nothing waiting, input goes on its way at once.
// - While an operation runs, input waits, behind whatever waits already,
//   for the next let-in point or the operation's end.
// - A let-in point hands the waiting input on in order. A menu that input
//   opens takes the input behind it, as the platform's menus do; a command
//   chosen there runs there; the let-in point ends only once every menu and
//   box opened from it has closed (at the operation's end, a menu left open
//   holds nothing up). The game's actions asked for there run there or wait
//   in their place, as the point says.
// - While a box is open the window takes nothing: keys, waiting ones first,
//   go to the box; clicks and a reader's presses are dropped.
// - While a menu is open a reader's press is dropped, as a click beside the
//   menu only closes it.
//
// It knows no toolkit: the window's adapter tells it what arrives and what
// opens and closes, and hands a piece on where it is told.
class InputOwner {
public:
    using HandOn = std::function<void(InputRoute route)>;
    // Runs a function from the event loop, after what runs now.
    using Soon = std::function<void(std::function<void()>)>;

    InputOwner(Soon soon, std::function<bool()> gameBusy);
    ~InputOwner();
    InputOwner(const InputOwner&) = delete;
    InputOwner& operator=(const InputOwner&) = delete;

    // A piece of input has arrived for the window. False: it goes on its way
    // now. True: the owner has taken it, and hands it on later through what
    // `keep` makes (asked for only then), or drops it.
    bool arrive(InputKind kind, const std::function<HandOn()>& keep);

    // The game's side, for the host to pass on.
    Task<std::optional<GameInput>> letIn(LetIn how);
    void hold(GameInput input);
    void operationsDone();

    // The adapter's side: a menu or a box has opened or closed.
    void menuOpened();
    void menuClosed();
    void boxOpened();
    void boxClosed();

private:
    struct Waiting {
        InputKind kind;
        HandOn handOn;
    };
    // A piece of input not yet handed on, or a game action that input asked
    // for and that waits in its place.
    using Entry = std::variant<Waiting, GameInput>;
    struct Point;

    bool anythingOpen() const { return m_menus > 0 || m_boxes > 0; }
    std::optional<std::size_t> nextWaiting(std::size_t from) const;
    void handOnAt(std::size_t index);
    void handOnWhileIdle();
    void handOnIntoTheBox();
    void wakeWhenAllClosed();
    void pumpSoon();

    Soon m_soon;
    std::function<bool()> m_gameBusy;
    std::deque<Entry> m_queue;
    Point* m_point = nullptr;
    int m_menus = 0;
    int m_boxes = 0;
    bool m_pumpAsked = false;
    // Whatever the owner has asked to run soon checks this first: the owner
    // may be gone by then.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}
