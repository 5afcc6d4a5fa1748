#pragma once

#include "game_input.h"
#include "input_model.h"

#include <QApplication>
#include <QString>

#include <optional>
#include <utility>

#include <deque>
#include <functional>
#include <vector>

namespace tumblekast {
class TMainForm;
}

namespace tumblekast::test {

// Writes down a real game window's session in the model's words, in the
// order it happens on the one thread: the script (each input as it arrives,
// each tick as a pause of the game ends, and what each input was seen to do
// where it landed, and the steps each action took) and the log (where each
// input landed, menus and boxes opening and closing, each action run and
// ended). The model, fed the script, must write the same log.
//
// Input is seen as the window system hands it to a window and again as the
// window's input owner hands it on; the game's side through a host of the
// test's own between the game and the window; ticks from the session's clock
// and sound.
class ModelRecorder {
public:
    explicit ModelRecorder(const TMainForm& form);

    // The session sends one input: what reaches a window meanwhile is its
    // arrival. Each may nest in another's, as a box's loop runs inside it.
    void beginInput();
    void endInput();

    // Every event of the program passes here; `deliver` delivers it.
    bool notify(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);

    // A pause of the game ends: the wake-up comes next.
    void tick();

    // The game's side, as its host hears it.
    void gameCalls();
    void letInputIn(LetIn how);
    void letIn(LetIn how, const std::optional<GameInput>& asked);
    void holdInput(GameInput input);
    void actionFinished();
    // The game is about to open a box of its own.
    void gameBoxOpening();

    const model::Script& script() const { return m_script; }
    const model::Log& log() const { return m_log; }
    // Where the script stood when each line of the log was written.
    std::size_t scriptAt(std::size_t line) const { return m_scriptAt[line]; }

private:
    enum class Where { Window, Menu, Box };
    // One input's event on its way to a window: as it arrives, or as the
    // owner hands it on.
    struct Delivery {
        int id;
        QEvent::Type type;
        bool reachedAWidget = false;
    };
    struct Arrival {
        int id;
        QString signature;
        bool handedOn = false;
    };
    struct Action {
        int id;
        int depth;
        bool atRunningPoint = false;
    };

    bool isGateEvent(const QObject* receiver, const QEvent& event) const;
    std::optional<std::pair<int, Arrival*>> arrivalOf(const QEvent& event);
    Where whereIs(const QWidget& widget) const;
    void land(int id, Where where);
    void watchOpening(const QObject* receiver, const QEvent& event);
    void menuOpens();
    void menuCloses();
    void boxOpens();
    void boxCloses();
    void flushMenuClose();
    // The input whose delivery is under way and has landed, if any.
    model::Input* landedInput(Where* where = nullptr);
    model::Input& input(int id);
    std::vector<model::Step>& steps(const Action& action);
    void startAction(int id, int depth);
    void write(std::string line);

    const TMainForm& m_form;
    model::Script m_script;
    model::Log m_log;
    std::vector<std::size_t> m_scriptAt;
    std::vector<std::size_t> m_inputAt; // by id: where in the script
    std::vector<std::optional<Where>> m_landed; // by id

    // The id of each input the session is sending, innermost last; 0 until
    // it arrives.
    std::vector<int> m_performing;
    std::vector<Delivery> m_deliveries;
    std::deque<Arrival> m_arrivals;
    std::vector<Action> m_actions;
    std::deque<std::pair<GameInput, int>> m_held;
    int m_popups = 0;
    bool m_menuClosePending = false;
    int m_menuCloser = 0;
    bool m_gameBox = false;
    bool m_afterTheOperation = false;
};

// The test's application: every event it delivers goes past the session's
// recorder, which sees each delivery begin and end.
class WatchedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    static void watch(ModelRecorder* recorder);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The first line where the real log and the model's part, with the script
// around it; empty when they agree.
QString compareWithTheModel(const ModelRecorder& recorder);

}
