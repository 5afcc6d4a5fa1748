#pragma once

#include "face_source.h"
#include "game_host.h"
#include "input_owner.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tumblekast::test {

// Faces handed out in the order a test lists them.
class ScriptedFaces final : public FaceSource {
public:
    void push(std::initializer_list<int> faces) { m_faces.insert(m_faces.end(), faces); }
    int NextFace() override;
    bool exhausted() const { return m_faces.empty(); }

private:
    std::deque<int> m_faces;
};

// Writes down every call the game makes, one line each, and answers the
// confirmation box with what the test has queued (Yes when nothing is).
// A test can also deliver input at the moments the game hands control out;
// the game's own input owner keeps what comes while an operation runs and
// lets it in where the game says.
class RecordingHost final : public GameHost {
public:
    std::vector<std::string> calls;
    bool autoSort = false;
    std::deque<bool> confirmAnswers;
    // Runs whenever the game hands control out: animations, sounds, boxes
    // and the delivery of waiting input.
    std::function<void(const std::string& call)> onHandOut;
    int finishedActions = 0;
    int operationsDone = 0;
    // With this set, every animation and waited sound pauses the game until
    // the test resumes it through `paused`, as the event loop would.
    bool pauseAnimations = false;
    std::deque<Later::Ended> paused;
    // Whatever the input owner asks to run from the event loop.
    std::deque<std::function<void()>> soon;

    // The dice table.
    void PaintTable() override;
    Task<> RollInDie(int slot, int face) override;
    Task<> DropDie(int slot, int face) override;
    Task<> SlideDie(int fromSlot, int toSlot, int face) override;
    Task<> MarkDie(int slot, int face) override;
    Task<> UnmarkDie(int slot, int face) override;
    void RedrawDice(const DiceRow& dice, const MarkRow& marks) override;
    // Sound, the option the game reads, and the boxes.
    Task<> PlayWave(std::string_view name, bool wait) override;
    bool SortDiceAutomatically() const override { return autoSort; }
    void ShowInformation(std::string_view text) override;
    bool Confirm(std::string_view text) override;
    // The sheet and its buttons.
    void SetRollButton(std::string_view caption, bool enabled, RollPlate plate) override;
    void DisableCategory(int row) override;
    void WriteEarlyMark(int row, int mark) override;
    void WriteScore(int row, int value) override;
    // The player's input.
    // Recorded as "LetInputIn", or "LetInputIn(hold)" where the game's actions
    // wait; input the test delivers there is let in with what waited. The
    // let-in at an operation's end is only handed out, as "OperationEnds".
    Task<std::optional<GameInput>> LetInputIn(LetIn how) override;
    void HoldInput(GameInput input) override { m_input.hold(input); }
    void ActionFinished() override { ++finishedActions; }
    void OperationsDone() override
    {
        ++operationsDone;
        m_input.operationsDone();
    }

    // Resumes the paused game, pause after pause, until it pauses no more.
    void resumeAll();

    // The recorded calls whose text starts with `prefix`, in order.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;
    void clear() { calls.clear(); }

private:
    void record(std::string call);
    Task<> animate(std::string call);

    InputOwner m_input { [this](std::function<void()> later) { soon.push_back(std::move(later)); }, [] { return true; } };
};

}
