/*
 * Implements the scripted faces and the recording host the game's tests run on. Each host call
 * becomes one line in calls through record, which also fires onHandOut so a test can act at that
 * moment. Animations and waited sounds go through animate and, with pauseAnimations set, stay
 * suspended until resumed. Confirm answers from the test's queue, and LetInputIn hands the game's
 * let-in points to the host's own InputOwner.
 */
#include "recording_host.h"

#include <stdexcept>

namespace tumblekast::test {

namespace {

std::string args(std::initializer_list<int> values)
{
    // Joins the values with commas in parentheses, e.g. {2, 5} gives "(2,5)" and none give "()".
    std::string text;
    for (const int value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return "(" + text + ")";
}

}

int ScriptedFaces::NextFace()
{
    // Running out of faces is the test's error, reported instead of making up a face.
    if (m_faces.empty())
        throw std::logic_error("the test scripted too few faces");
    const int face = m_faces.front();
    m_faces.pop_front();
    return face;
}

void RecordingHost::record(std::string call)
{
    calls.push_back(call);
    // The hook runs after the call is in calls, so it sees the full list.
    if (onHandOut)
        onHandOut(call);
}

Task<> RecordingHost::animate(std::string call)
{
    record(std::move(call));
    // The continuation waits in paused until resumeAll or the test calls it.
    if (pauseAnimations)
        co_await Later([this](Later::Ended ended) { paused.push_back(std::move(ended)); });
}

void RecordingHost::resumeAll()
{
    // Each continuation is moved out and popped before it runs, since resuming may pause again and
    // push onto paused; the loop takes those too.
    while (!paused.empty()) {
        const Later::Ended ended = std::move(paused.front());
        paused.pop_front();
        ended();
    }
}

void RecordingHost::PaintTable() { record("PaintTable"); }
Task<> RecordingHost::RollInDie(int slot, int face) { return animate("RollInDie" + args({ slot, face })); }
Task<> RecordingHost::DropDie(int slot, int face) { return animate("DropDie" + args({ slot, face })); }
Task<> RecordingHost::SlideDie(int fromSlot, int toSlot, int face)
{
    return animate("SlideDie" + args({ fromSlot, toSlot, face }));
}
Task<> RecordingHost::MarkDie(int slot, int face) { return animate("MarkDie" + args({ slot, face })); }
Task<> RecordingHost::UnmarkDie(int slot, int face) { return animate("UnmarkDie" + args({ slot, face })); }

void RecordingHost::RedrawDice(const DiceRow& dice, const MarkRow& marks)
{
    std::string table;
    // Slots count from 1; e.g. a 3, then a marked 5, starts the text "35*".
    for (int slot = 1; slot <= SlotCount; ++slot)
        table += std::to_string(dice[slot]) + (marks[slot] ? "*" : "");
    record("RedrawDice(" + table + ")");
}

Task<> RecordingHost::PlayWave(std::string_view name, bool wait)
{
    const std::string call = "PlayWave(" + std::string(name) + (wait ? ",wait)" : ")");
    // Only a waited sound can pause; an unwaited one is recorded and gets a task that completes
    // without waiting.
    if (wait)
        return animate(call);
    record(call);
    return [] () -> Task<> { co_return; }();
}

void RecordingHost::ShowInformation(std::string_view text) { record("Information(" + std::string(text) + ")"); }

bool RecordingHost::Confirm(std::string_view text)
{
    record("Confirm(" + std::string(text) + ")");
    // With no answer queued, Confirm says Yes.
    if (confirmAnswers.empty())
        return true;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

void RecordingHost::SetRollButton(std::string_view caption, bool enabled, RollPlate plate)
{
    record("RollButton(" + std::string(caption) + (enabled ? ",enabled" : ",disabled")
        + (plate == RollPlate::Peach ? ",peach)" : ",buttonface)"));
}

void RecordingHost::DisableCategory(int row) { record("DisableCategory" + args({ row })); }
void RecordingHost::WriteEarlyMark(int row, int mark) { record("WriteEarlyMark" + args({ row, mark })); }
void RecordingHost::WriteScore(int row, int value) { record("WriteScore" + args({ row, value })); }
Task<std::optional<GameInput>> RecordingHost::LetInputIn(LetIn how)
{
    switch (how) {
    case LetIn::RunActions:
        record("LetInputIn");
        break;
    case LetIn::HoldActions:
        record("LetInputIn(hold)");
        break;
    case LetIn::AfterTheOperation:
        // No call of the game's own, but a moment input may come in.
        if (onHandOut)
            onHandOut("OperationEnds");
        break;
    }
    // Every mode ends in the host's InputOwner, whose optional action the game gets back.
    co_return co_await m_input.letIn(how);
}

std::vector<std::string> RecordingHost::callsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        // rfind from position 0 matches only at the start, making this a prefix test.
        if (call.rfind(prefix, 0) == 0)
            found.push_back(call);
    }
    return found;
}

}
