#pragma once

#include "face_source.h"
#include "game_host.h"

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
// A test can also deliver input at the moments the game hands control out.
class RecordingHost final : public GameHost {
public:
    std::vector<std::string> calls;
    bool autoSort = false;
    std::deque<bool> confirmAnswers;
    // Runs whenever the game hands control out: animations, sounds, boxes
    // and the delivery of waiting input.
    std::function<void(const std::string& call)> onHandOut;
    int finishedActions = 0;

    void PaintTable() override;
    void RollInDie(int slot, int face) override;
    void DropDie(int slot, int face) override;
    void SlideDie(int fromSlot, int toSlot, int face) override;
    void MarkDie(int slot, int face) override;
    void UnmarkDie(int slot, int face) override;
    void RedrawDice(const DiceRow& dice, const MarkRow& marks) override;
    void PlayWave(std::string_view name, bool wait) override;
    bool SortDiceAutomatically() const override { return autoSort; }
    void ShowInformation(std::string_view text) override;
    bool Confirm(std::string_view text) override;
    void SetRollButton(std::string_view caption, bool enabled, RollPlate plate) override;
    void DisableCategory(int row) override;
    void WriteEarlyMark(int row, int mark) override;
    void WriteScore(int row, int value) override;
    void ProcessPendingInput() override;
    void ActionFinished() override { ++finishedActions; }

    // The recorded calls whose text starts with `prefix`, in order.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;
    void clear() { calls.clear(); }

private:
    void record(std::string call);
};

}
