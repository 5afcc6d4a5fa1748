/*
 * Replays a script of input and ticks through a model of the window's single message queue, and
 * writes down where each input lands and which action runs when, at what depth. Model::run drives
 * loop, which queues each input and dispatches everything waiting; an action asked for outside an
 * operation starts one, whose steps pause on ticks, open boxes or reach let-in points. Menus and
 * boxes run nested loops that dispatch from the same queue until they close. Let-in points either
 * run actions at once or park them in the queue as held messages for the operation's final let-in.
 * The free functions give each action's steps, build random scripts and print scripts for failure
 * messages.
 */
#include "input_model.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace tumblekast::test::model {

namespace {

using Action = GameInput::Action;

// A message in the window's queue: a piece of input, or the game action an
// input asked for, waiting in its place.
struct Message {
    // Set for input still to be dispatched; empty when the message is a held action, which
    // takeInput skips.
    std::optional<Input> input;
    // The held action, read only when input is empty.
    Input held;
};

class Model {
public:
    explicit Model(const Script& script)
        : m_script(script)
    {
    }

    Log run()
    {
        // loop has no way out but ScriptOver, so every run ends at the first event the script
        // lacks.
        try {
            loop();
        } catch (const ScriptOver&) {
        }
        return m_log;
    }

private:
    // Thrown at the first event the model needs and the script lacks: what
    // happened up to then is all it tells.
    struct ScriptOver { };

    void loop()
    {
        // A Tick read here, with no operation running, ends nothing and is dropped.
        for (;;) {
            const Event event = next();
            if (const auto* input = std::get_if<Input>(&event)) {
                m_queue.push_back({ *input, {} });
                // Dispatching may run a whole operation that pulls more events from the script;
                // this goes on until no input waits.
                while (const std::optional<Input> waiting = takeInput())
                    dispatch(*waiting);
            }
        }
    }

    enum class Point { None, Running, Holding };

    Event next()
    {
        if (m_next == m_script.size())
            throw ScriptOver {};
        return m_script[m_next++];
    }

    // Takes the first input, leaving held actions in place; e.g. the queue [held #2, input #5]
    // yields #5 and leaves [held #2].
    std::optional<Input> takeInput()
    {
        for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
            if (it->input) {
                const Input input = *it->input;
                m_queue.erase(it);
                return input;
            }
        }
        return std::nullopt;
    }

    void dispatch(const Input& input)
    {
        // A reader press is dropped, unlogged, while any menu or box is open; otherwise the box is
        // checked before the menu.
        if (input.kind == InputKind::ReaderPress && m_boxes + m_menus > 0)
            return;
        if (m_boxes > 0)
            return inBox(input);
        if (m_menus > 0)
            return inMenu(input);
        m_log.push_back("#" + std::to_string(input.id) + " window");
        switch (input.atWindow) {
        case Input::AtWindow::Action:
            return ask(input);
        case Input::AtWindow::OpenMenu:
            return menuLoop();
        case Input::AtWindow::OpenBox:
            return boxLoop();
        case Input::AtWindow::Nothing:
            return;
        }
    }

    // A menu takes every message until it closes; a click beside it closes it.
    void menuLoop()
    {
        ++m_menus;
        m_log.push_back("menu opens");
        loopWhile([this] { return m_menus > 0; });
    }

    // Every input reaching an open menu is logged, clicks and keys alike; any effect but Move
    // closes it, and a box command opens the box only after the count drops, so the box's loop
    // runs nested inside this call.
    void inMenu(const Input& input)
    {
        m_log.push_back("#" + std::to_string(input.id) + " menu");
        if (input.inMenu == Input::InMenu::Move)
            return;
        --m_menus;
        m_log.push_back("menu closes");
        if (input.inMenu == Input::InMenu::ChooseABoxCommand)
            boxLoop();
    }

    // A box takes the keys and drops the rest.
    void boxLoop()
    {
        ++m_boxes;
        m_log.push_back("box opens");
        // The loop ends once m_boxes falls below this box's level; e.g. with two boxes open the
        // inner loop (depth 2) ends at 1 while the outer (depth 1) goes on.
        const int depth = m_boxes;
        loopWhile([this, depth] { return m_boxes >= depth; });
    }

    void inBox(const Input& input)
    {
        // A click reaching a box is dropped without a log line.
        if (input.kind != InputKind::Key)
            return;
        m_log.push_back("#" + std::to_string(input.id) + " box");
        if (input.closesTheBox) {
            --m_boxes;
            m_log.push_back("box closes");
        }
    }

    // Nothing moves the game on while a menu or a box is open.
    template <typename Open>
    void loopWhile(Open open)
    {
        // Waiting input is handled before any new event is read, so input queued earlier reaches
        // the menu or box in order; a Tick read here is dropped.
        while (open()) {
            if (const std::optional<Input> waiting = takeInput()) {
                dispatch(*waiting);
                continue;
            }
            const Event event = next();
            if (const auto* input = std::get_if<Input>(&event))
                m_queue.push_back({ *input, {} });
        }
    }

    void ask(const Input& asker)
    {
        // With no operation running the action starts one; at a running let-in point it runs
        // nested at that point's depth; otherwise it joins the actions held at the current point.
        if (!m_busy)
            return runOperation(asker);
        if (m_point == Point::Running)
            return runAction(asker, m_actionDepth);
        m_heldHere.push_back(asker);
    }

    void runOperation(const Input& first)
    {
        // While m_busy is set, asks never start a second operation; the closing let-in at depth 0
        // runs the actions held meanwhile and any input still waiting.
        m_busy = true;
        runAction(first, 0);
        letIn(Point::Running, 0);
        m_busy = false;
    }

    void runAction(const Input& asker, int depth)
    {
        // The enclosing point's mode is cleared while this action's own steps run and restored at
        // its end, so the enclosing let-in carries on as before.
        const Point outer = std::exchange(m_point, Point::None);
        const std::string action = "#" + std::to_string(asker.id);
        m_log.push_back("run " + action + " at depth " + std::to_string(depth));
        for (const Step step : asker.steps ? *asker.steps : stepsOf(asker.action.action)) {
            switch (step) {
            case Step::Pause:
                pause();
                break;
            case Step::Box:
                boxLoop();
                break;
            case Step::LetInRunning:
            case Step::LetInHolding:
                letIn(step == Step::LetInRunning ? Point::Running : Point::Holding, depth + 1);
                break;
            }
        }
        m_log.push_back("end " + action);
        m_point = outer;
    }

    // Input that comes while the dice move waits in the queue.
    void pause()
    {
        // Input read during a pause is queued, not dispatched.
        for (Event event = next(); !std::holds_alternative<Tick>(event); event = next())
            m_queue.push_back({ std::get<Input>(event), {} });
    }

    // Every waiting message is handled here, in order: an action waiting in
    // its place or asked for now runs here, nested at `depth`, unless the
    // point holds actions; then they wait in their place, behind those that
    // waited already, for the operation's end.
    void letIn(Point how, int depth)
    {
        // Saves the enclosing point's mode, depth and held list, so a let-in reached from an
        // action run here keeps its held actions apart and gives these back on exit.
        const Point outerPoint = std::exchange(m_point, how);
        const int outerDepth = std::exchange(m_actionDepth, depth);
        std::vector<Input> outerHeld = std::exchange(m_heldHere, {});
        for (;;) {
            // At a running point a held action at the queue's front runs before any input, so
            // parked actions run in the order they were parked; at a holding point takeInput skips
            // them and they stay.
            if (how == Point::Running && !m_queue.empty() && !m_queue.front().input) {
                const Input action = m_queue.front().held;
                m_queue.pop_front();
                runAction(action, depth);
                continue;
            }
            const std::optional<Input> waiting = takeInput();
            if (!waiting)
                break;
            dispatch(*waiting);
        }
        // No input is left in the queue here, so the scan reaches the end and this point's held
        // actions go behind those parked earlier; e.g. [held #2] with held #5 and #6 becomes [held
        // #2, held #5, held #6].
        std::deque<Message>::iterator place = m_queue.begin();
        while (place != m_queue.end() && !place->input)
            ++place;
        for (const Input& action : m_heldHere)
            place = std::next(m_queue.insert(place, { std::nullopt, action }));
        m_heldHere = std::move(outerHeld);
        m_actionDepth = outerDepth;
        m_point = outerPoint;
    }

    const Script& m_script;
    std::size_t m_next = 0;
    std::deque<Message> m_queue;
    Log m_log;
    bool m_busy = false;
    Point m_point = Point::None;
    int m_actionDepth = 0;
    std::vector<Input> m_heldHere;
    int m_menus = 0;
    int m_boxes = 0;
};

}

const std::vector<Step>& stepsOf(GameInput::Action action)
{
    static const std::vector<Step> roll { Step::LetInRunning, Step::Pause, Step::Pause, Step::LetInHolding, Step::Pause };
    static const std::vector<Step> select { Step::Pause };
    static const std::vector<Step> invert { Step::LetInRunning, Step::Pause, Step::Pause };
    static const std::vector<Step> sort { Step::LetInRunning };
    static const std::vector<Step> book { Step::Pause, Step::LetInHolding, Step::Pause };
    // Book, and any value the switch does not name, gets book's steps.
    switch (action) {
    case Action::Roll:
        return roll;
    case Action::Select:
        return select;
    case Action::Invert:
        return invert;
    case Action::Sort:
        return sort;
    case Action::Book:
        break;
    }
    return book;
}

Log expectedLog(const Script& script)
{
    return Model(script).run();
}

std::string describe(const GameInput& action)
{
    static const char* const names[] { "Roll", "Select", "Invert", "Sort", "Book" };
    return std::string(names[int(action.action)]) + "(" + std::to_string(action.argument) + ")";
}

Script randomScript(std::mt19937& random, int events)
{
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Script script;
    // Each id becomes a Tick with chance 4 in 10, so input ids skip the numbers ticks used; inputs
    // are keys 6 in 10, clicks 3 in 10 and reader presses 1 in 10.
    for (int id = 1; id <= events; ++id) {
        if (pick(0, 9) < 4) {
            script.push_back(Tick {});
            continue;
        }
        Input input;
        input.id = id;
        const int kind = pick(0, 9);
        input.kind = kind < 6 ? InputKind::Key : kind < 9 ? InputKind::Pointer : InputKind::ReaderPress;
        const int effect = pick(0, 19);
        // Window effects: an action 12 in 20, a menu 3 in 20, a box 2 in 20, nothing 3 in 20.
        input.atWindow = effect < 12 ? Input::AtWindow::Action
            : effect < 15            ? Input::AtWindow::OpenMenu
            : effect < 17            ? Input::AtWindow::OpenBox
                                     : Input::AtWindow::Nothing;
        // A reader press is never given a menu to open; that share becomes an action request.
        if (input.kind == InputKind::ReaderPress && input.atWindow == Input::AtWindow::OpenMenu)
            input.atWindow = Input::AtWindow::Action;
        // The menu and box effects are drawn for every input and matter only where it lands in a
        // menu or box.
        input.action = { Action(pick(0, 4)), pick(1, 6) };
        input.inMenu = Input::InMenu(pick(0, 2));
        input.closesTheBox = pick(0, 1) == 1;
        script.push_back(input);
    }
    return script;
}

namespace {

// An action seen in a real game is told by its steps, one letter each: R and
// H for a let-in point where actions run or are held, P a pause, B a box; a
// run of the same step as "P×12".
std::string describeAction(const Input& input)
{
    if (!input.steps)
        return describe(input.action);
    std::string steps;
    const std::vector<Step>& all = *input.steps;
    for (auto run = all.begin(); run != all.end();) {
        // Groups equal neighbouring steps; e.g. R P P P B gives "R P×3 B".
        const auto end = std::find_if(run, all.end(), [run](Step step) { return step != *run; });
        // The letters follow Step's declared order: LetInRunning, LetInHolding, Pause, Box.
        steps += std::string(steps.empty() ? "" : " ") + "RHPB"[int(*run)];
        if (end - run > 1)
            steps += "×" + std::to_string(end - run);
        run = end;
    }
    return "an action [" + steps + "]";
}

}

std::string describe(const Script& script)
{
    static const char* const kinds[] { "key", "click", "reader press" };
    static const char* const atWindow[] { "asks ", "opens a menu", "opens a box", "does nothing" };
    static const char* const inMenu[] { "moves", "closes", "chooses a box command" };
    auto ticksText = [](int ticks) -> std::string {
        if (ticks == 0)
            return "";
        return ticks == 1 ? "tick\n" : std::to_string(ticks) + " ticks\n";
    };
    std::string text;
    int ticks = 0;
    // Ticks are counted and printed as one line before the next input, e.g. three ticks then #4
    // give "3 ticks" and #4's line; trailing ticks follow the last input.
    for (const Event& event : script) {
        if (std::holds_alternative<Tick>(event)) {
            ++ticks;
            continue;
        }
        text += ticksText(std::exchange(ticks, 0));
        const Input& input = std::get<Input>(event);
        text += "#" + std::to_string(input.id) + " " + kinds[int(input.kind)] + ": " + atWindow[int(input.atWindow)]
            + (input.atWindow == Input::AtWindow::Action ? describeAction(input) : "") + "; in a menu "
            + inMenu[int(input.inMenu)] + "; " + (input.closesTheBox ? "closes" : "leaves") + " a box\n";
    }
    return text + ticksText(ticks);
}

}
