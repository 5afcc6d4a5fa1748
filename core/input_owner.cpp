#include "input_owner.h"

#include <utility>

namespace tumblekast {

// A let-in point at work: where in the queue it stands, the action its input
// asked for, and, while it waits for menus and boxes to close, how to wake it.
struct InputOwner::Point {
    LetIn how;
    std::size_t cursor = 0;
    std::optional<GameInput> asked;
    Later::Ended wake;
};

InputOwner::InputOwner(Soon soon, std::function<bool()> gameBusy)
    : m_soon(std::move(soon))
    , m_gameBusy(std::move(gameBusy))
{
}

InputOwner::~InputOwner() = default;

bool InputOwner::arrive(InputKind kind, const std::function<HandOn()>& keep)
{
    if (m_boxes > 0 || (m_menus > 0 && kind == InputKind::ReaderPress)) {
        if (kind == InputKind::Key && !nextWaiting(0))
            keep()(InputRoute::Box);
        else if (kind == InputKind::Key)
            m_queue.push_back(Waiting { kind, keep() });
        return true;
    }
    const bool behindOthers = nextWaiting(0).has_value();
    if (!behindOthers && (m_menus > 0 || !m_gameBusy()))
        return false;
    m_queue.push_back(Waiting { kind, keep() });
    if (!m_gameBusy() || m_menus > 0)
        pumpSoon();
    return true;
}

// Each piece of waiting input is handed on in turn; what it opens takes the
// pieces behind it, and the point waits until all of it has closed.
Task<std::optional<GameInput>> InputOwner::letIn(LetIn how)
{
    Point point { .how = how, .cursor = 0, .asked = {}, .wake = {} };
    // Also when the game is destroyed while this point waits.
    struct Restore {
        InputOwner& owner;
        Point* outer;
        ~Restore() { owner.m_point = outer; }
    } restore { *this, std::exchange(m_point, &point) };

    while (!point.asked) {
        const bool actionFirst = !m_queue.empty() && std::holds_alternative<GameInput>(m_queue.front());
        if (how != LetIn::HoldActions && actionFirst) {
            point.asked = std::get<GameInput>(m_queue.front());
            m_queue.pop_front();
            break;
        }
        const std::optional<std::size_t> next = nextWaiting(point.cursor);
        if (next && m_boxes == 0) {
            handOnAt(*next);
            continue;
        }
        // Once the operation has ended, a menu open over the window holds
        // nothing up: the rest goes to it from the event loop.
        if (!anythingOpen() || how == LetIn::AfterTheOperation)
            break;
        co_await Later([&point](Later::Ended ended) { point.wake = std::move(ended); });
    }
    co_return point.asked;
}

void InputOwner::hold(GameInput input)
{
    if (!m_point) {
        m_queue.push_back(input);
        return;
    }
    if (m_point->how != LetIn::HoldActions && !m_point->asked) {
        m_point->asked = input;
        return;
    }
    m_queue.insert(m_queue.begin() + std::ptrdiff_t(m_point->cursor++), input);
}

void InputOwner::operationsDone()
{
    if (!m_queue.empty())
        pumpSoon();
}

void InputOwner::menuOpened()
{
    ++m_menus;
}

void InputOwner::menuClosed()
{
    if (m_menus > 0)
        --m_menus;
    pumpSoon();
}

void InputOwner::boxOpened()
{
    ++m_boxes;
    pumpSoon();
}

void InputOwner::boxClosed()
{
    if (m_boxes > 0)
        --m_boxes;
    pumpSoon();
}

std::optional<std::size_t> InputOwner::nextWaiting(std::size_t from) const
{
    for (std::size_t index = from; index < m_queue.size(); ++index) {
        if (std::holds_alternative<Waiting>(m_queue[index]))
            return index;
    }
    return std::nullopt;
}

// Where the piece goes is decided as it goes: a box or a menu may have
// opened since it came.
void InputOwner::handOnAt(std::size_t index)
{
    Waiting waiting = std::get<Waiting>(std::move(m_queue[index]));
    m_queue.erase(m_queue.begin() + std::ptrdiff_t(index));
    if (m_point)
        m_point->cursor = index;
    if (m_boxes > 0) {
        if (waiting.kind == InputKind::Key)
            waiting.handOn(InputRoute::Box);
        return;
    }
    if (m_menus > 0 && waiting.kind == InputKind::ReaderPress)
        return;
    waiting.handOn(InputRoute::Window);
}

// From the event loop, so that a box is at work in its own loop before keys
// reach it, a menu has finished whatever its closing started (a command's
// box), and an operation that has just ended is on its way out.
void InputOwner::pumpSoon()
{
    if (m_pumpAsked)
        return;
    m_pumpAsked = true;
    m_soon([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.expired())
            return;
        m_pumpAsked = false;
        if (m_boxes > 0)
            handOnIntoTheBox();
        else if (m_point)
            wakeWhenAllClosed();
        else
            handOnWhileIdle();
    });
}

void InputOwner::handOnIntoTheBox()
{
    for (std::optional<std::size_t> next = nextWaiting(0); next && m_boxes > 0; next = nextWaiting(0))
        handOnAt(*next);
}

void InputOwner::wakeWhenAllClosed()
{
    const bool canGoOn = nextWaiting(m_point->cursor).has_value() || !anythingOpen();
    if (m_point->wake && canGoOn)
        std::exchange(m_point->wake, {})();
}

void InputOwner::handOnWhileIdle()
{
    while (!m_gameBusy() && !m_point && m_boxes == 0) {
        const std::optional<std::size_t> next = nextWaiting(0);
        if (!next)
            return;
        handOnAt(*next);
    }
}

}
