/*
 * Checks the input owner against the model by running the same scripts through a small event-loop
 * world built around a real InputOwner and comparing logs. OwnerWorld hands each scripted input to
 * the owner, which either takes it, reaching the game through the handler it is given, or leaves
 * it to reach the window at once. The window starts operations as coroutines, pauses them on ticks
 * through Later and opens menus and boxes, a box running a nested loop of step. Work the owner
 * queues runs at the head of each step, before the next event. Fixed scenarios check owner and
 * model against hand-written logs; a thousand random scripts check owner against model.
 */
#include "input_model.h"
#include "input_owner.h"

#include <gtest/gtest.h>

#include <deque>

namespace tumblekast::test {
namespace {

using model::Input;
using model::Log;
using model::Script;

// The input owner in a world of its own that works as the game window does:
// a menu stays open without a loop of its own, a box runs a loop nested in
// whatever opened it, and the game is a small one whose operations let input
// in and pause as the model's game does. The world writes down what happened
// in the model's words.
class OwnerWorld {
public:
    explicit OwnerWorld(const Script& script)
        : m_script(script)
    {
    }

    Log run()
    {
        while (step()) {
        }
        return m_log;
    }

private:
    // Runs what the owner asked to run soon, then, if the loop that asks is
    // still at work, hands out the next event. The world stops at the first
    // event it needs and the script does not have.
    bool step(const std::function<bool()>& atWork = [] { return true; })
    {
        // Draining before reading an event, and until empty since a queued task may queue more,
        // keeps the owner's deferred work ahead of new input, as the window's queue would.
        while (!m_soon.empty()) {
            const std::function<void()> soon = std::move(m_soon.front());
            m_soon.pop_front();
            soon();
        }
        // m_over makes every enclosing loop, nested boxes included, stop once the script has run
        // out.
        if (m_over || !atWork())
            return false;
        if (m_next == m_script.size()) {
            m_over = true;
            return false;
        }
        const model::Event& event = m_script[m_next++];
        // A Tick resumes the paused action; m_tick is emptied before the call so the resumed
        // action can store its next pause there, and a Tick with nothing paused is dropped.
        if (const auto* input = std::get_if<Input>(&event))
            arrive(*input);
        else if (m_tick)
            std::exchange(m_tick, {})();
        return true;
    }

    void log(std::string line)
    {
        // Lines after the script runs out are dropped: unwinding boxes and coroutines would log
        // more, while the model stops at its first missing event.
        if (!m_over)
            m_log.push_back(std::move(line));
    }

    void arrive(const Input& input)
    {
        // The owner gets a maker of the handler that passes this input, with a route, to reach;
        // input it does not take goes to the window as it is.
        const bool taken = m_owner.arrive(input.kind, [this, input] {
            return [this, input](InputRoute route) { reach(input, route); };
        });
        if (!taken)
            reach(input, InputRoute::Window);
    }

    void reach(const Input& input, InputRoute route)
    {
        // This box logs whatever it is handed, unlike the model's, so keeping clicks and reader
        // presses out is left to the owner's routing.
        if (route == InputRoute::Box)
            return inBox(input);
        if (m_menuOpen)
            return inMenu(input);
        log("#" + std::to_string(input.id) + " window");
        switch (input.atWindow) {
        case Input::AtWindow::Action:
            // The action carries the id of the input that asked for it, so
            // that each is told apart as it comes back from the owner.
            return accept({ input.action.action, input.id });
        case Input::AtWindow::OpenMenu:
            // The menu has no loop: it stays open only through m_menuOpen, and the owner is told
            // of it.
            m_menuOpen = true;
            log("menu opens");
            return m_owner.menuOpened();
        case Input::AtWindow::OpenBox:
            return showBox();
        case Input::AtWindow::Nothing:
            return;
        }
    }

    void inMenu(const Input& input)
    {
        log("#" + std::to_string(input.id) + " menu");
        if (input.inMenu == Input::InMenu::Move)
            return;
        m_menuOpen = false;
        log("menu closes");
        // The owner hears the menu close before the box opens, matching the model's order.
        m_owner.menuClosed();
        if (input.inMenu == Input::InMenu::ChooseABoxCommand)
            showBox();
    }

    void showBox()
    {
        const int depth = ++m_boxes;
        log("box opens");
        m_owner.boxOpened();
        // Like the model's box loop, this ends once m_boxes falls below this box's depth, reading
        // from the same script as the outer loop.
        while (step([this, depth] { return m_boxes >= depth; })) {
        }
    }

    void inBox(const Input& input)
    {
        log("#" + std::to_string(input.id) + " box");
        if (input.closesTheBox) {
            --m_boxes;
            log("box closes");
            m_owner.boxClosed();
        }
    }

    void accept(const GameInput& action)
    {
        // A request while an operation runs goes to the owner to hold; the first starts the
        // operation, whose end callback clears m_busy and tells the owner.
        if (m_busy) {
            m_owner.hold(action);
            return;
        }
        m_busy = true;
        m_running = operation(action);
        m_running.start([this] {
            m_busy = false;
            m_owner.operationsDone();
        });
    }

    Task<> operation(GameInput first)
    {
        // After each action the owner is asked at the operation's end for one more; the operation
        // ends when it returns none, so held actions run at depth 0 like the model's closing
        // let-in.
        std::optional<GameInput> next = first;
        while (next) {
            co_await runAction(*next, 0);
            next = co_await m_owner.letIn(LetIn::AfterTheOperation);
        }
    }

    Task<> runAction(GameInput action, int depth)
    {
        // argument carries the asking input's id, set in reach, so the log names the input as the
        // model does.
        const std::string asker = "#" + std::to_string(action.argument);
        log("run " + asker + " at depth " + std::to_string(depth));
        for (const model::Step step : model::stepsOf(action.action)) {
            switch (step) {
            case model::Step::Pause:
                // The pause ends when step reads a Tick and calls the stored continuation.
                co_await Later([this](Later::Ended ended) { m_tick = std::move(ended); });
                break;
            case model::Step::Box:
                // The box's nested loop runs here without an await, so this coroutine waits inside
                // it until the box closes.
                showBox();
                break;
            case model::Step::LetInHolding:
                co_await m_owner.letIn(LetIn::HoldActions);
                break;
            case model::Step::LetInRunning:
                // Each action the owner hands out at a running point runs one level deeper;
                // nullopt ends the point.
                while (const std::optional<GameInput> next = co_await m_owner.letIn(LetIn::RunActions))
                    co_await runAction(*next, depth + 1);
                break;
            }
        }
        log("end " + asker);
    }

    const Script& m_script;
    std::size_t m_next = 0;
    bool m_over = false;
    Log m_log;
    std::deque<std::function<void()>> m_soon;
    // The owner queues deferred work into m_soon and asks the world whether an operation runs.
    InputOwner m_owner { [this](std::function<void()> soon) { m_soon.push_back(std::move(soon)); }, [this] { return m_busy; } };
    bool m_busy = false;
    bool m_menuOpen = false;
    int m_boxes = 0;
    Later::Ended m_tick;
    // Destroyed before the owner it waits on.
    Task<> m_running;
};

Log ownersLog(const Script& script)
{
    return OwnerWorld(script).run();
}

Input key(int id, Input::AtWindow atWindow, GameInput action = {})
{
    // A Key by default, with no menu or box effect.
    Input input;
    input.id = id;
    input.atWindow = atWindow;
    input.action = action;
    return input;
}

Input menuKey(int id, Input::InMenu inMenu)
{
    // menuKey and boxKey do nothing if they reach the window.
    Input input = key(id, Input::AtWindow::Nothing);
    input.inMenu = inMenu;
    return input;
}

Input boxKey(int id, bool closes)
{
    Input input = key(id, Input::AtWindow::Nothing);
    input.closesTheBox = closes;
    return input;
}

Input withKind(Input input, InputKind kind)
{
    input.kind = kind;
    return input;
}

// The world replaces each argument with the asking input's id.
constexpr GameInput Roll { GameInput::Action::Roll, 0 };
constexpr GameInput Select2 { GameInput::Action::Select, 2 };
constexpr GameInput Sort { GameInput::Action::Sort, 0 };

struct Scenario {
    const char* name;
    Script script;
    Log log;
};

// The rules told as short sessions, each with what the player sees happen.
// Each is also a check of the model, which must tell the same.
const std::vector<Scenario>& scenarios()
{
    using AtWindow = Input::AtWindow;
    // In the first, #2 and #3 reach the window at the roll's holding point and are held; #2 runs
    // after #1 and the script ends in #2's pause, so #3 never runs. In the fourth, the click and
    // reader press typed ahead reach neither box nor window.
    static const std::vector<Scenario> all {
        { "input during a roll waits for its let-in point, in its order",
            { key(1, AtWindow::Action, Roll), key(2, AtWindow::Action, Select2),
                withKind(key(3, AtWindow::Action, Sort), InputKind::Pointer), model::Tick {}, model::Tick {},
                model::Tick {} },
            { "#1 window", "run #1 at depth 0", "#2 window", "#3 window", "end #1", "run #2 at depth 0" } },
        { "a menu opened at a let-in point takes the keys behind it and holds the operation",
            { key(1, AtWindow::Action, Roll), model::Tick {}, key(2, AtWindow::OpenMenu),
                menuKey(3, Input::InMenu::Move), menuKey(4, Input::InMenu::Close), model::Tick {}, model::Tick {} },
            { "#1 window", "run #1 at depth 0", "#2 window", "menu opens", "#3 menu", "#4 menu", "menu closes",
                "end #1" } },
        { "a box chosen in that menu opens there and the operation waits for it",
            { key(1, AtWindow::Action, Roll), model::Tick {}, key(2, AtWindow::OpenMenu),
                menuKey(3, Input::InMenu::ChooseABoxCommand), model::Tick {}, boxKey(4, false), boxKey(5, true),
                model::Tick {} },
            { "#1 window", "run #1 at depth 0", "#2 window", "menu opens", "#3 menu", "menu closes", "box opens",
                "#4 box", "#5 box", "box closes", "end #1" } },
        { "while a box is open the window takes nothing and keys typed ahead go to the box",
            { key(1, AtWindow::Action, Roll), key(2, AtWindow::OpenBox),
                withKind(key(3, AtWindow::Action, Select2), InputKind::Pointer),
                withKind(key(4, AtWindow::Action, Select2), InputKind::ReaderPress), boxKey(5, true),
                key(6, AtWindow::Action, Select2), model::Tick {}, model::Tick {}, model::Tick {}, model::Tick {} },
            { "#1 window", "run #1 at depth 0", "#2 window", "box opens", "#5 box", "box closes", "#6 window",
                "end #1", "run #6 at depth 0", "end #6" } },
        { "an action asked for where actions wait runs after the operation",
            { key(1, AtWindow::Action, Roll), model::Tick {}, key(2, AtWindow::Action, Select2), model::Tick {},
                model::Tick {}, model::Tick {} },
            { "#1 window", "run #1 at depth 0", "#2 window", "end #1", "run #2 at depth 0", "end #2" } },
    };
    return all;
}

TEST(InputOwner, keepsTheRulesInEachScenario)
{
    // Checking the model too guards the model the random test relies on.
    for (const Scenario& scenario : scenarios()) {
        SCOPED_TRACE(scenario.name);
        EXPECT_EQ(ownersLog(scenario.script), scenario.log);
        EXPECT_EQ(model::expectedLog(scenario.script), scenario.log) << "the model";
    }
}

TEST(InputOwner, agreesWithTheModelInRandomSessions)
{
    // Seeds 1 to 1000 give repeatable 40-event scripts; the first disagreement stops the test and
    // prints its seed and script.
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        std::mt19937 random(seed);
        const Script script = model::randomScript(random, 40);
        const Log expected = model::expectedLog(script);
        const Log owners = ownersLog(script);
        ASSERT_EQ(owners, expected) << "seed " << seed << "\n" << model::describe(script);
    }
}

}
}
