/*
 * Passes each call the game makes on its host to the window's host, and tells the recorder about
 * most of them first. Drawing, rolling, sound and score calls are reported as gameCalls,
 * information and confirm boxes as gameBoxOpening, and input and action ends by calls of their
 * own. SortDiceAutomatically and OperationsDone go to the window without the recorder hearing
 * them. GameHostSeam builds the form's game afresh over a host of the caller's choosing.
 */
#include "host_between.h"

#include "main_form.h"
#include "model_recorder.h"

namespace tumblekast::test {

ListeningHost::ListeningHost(GameHost& window, ModelRecorder& recorder)
    : m_window(window)
    , m_recorder(recorder)
{
}

void ListeningHost::PaintTable()
{
    // The recorder hears the call before the window acts on it, so anything the window does in
    // turn is noted after it.
    m_recorder.gameCalls();
    m_window.PaintTable();
}

Task<> ListeningHost::RollInDie(int slot, int face)
{
    m_recorder.gameCalls();
    return m_window.RollInDie(slot, face);
}

Task<> ListeningHost::DropDie(int slot, int face)
{
    m_recorder.gameCalls();
    return m_window.DropDie(slot, face);
}

Task<> ListeningHost::SlideDie(int fromSlot, int toSlot, int face)
{
    m_recorder.gameCalls();
    return m_window.SlideDie(fromSlot, toSlot, face);
}

Task<> ListeningHost::MarkDie(int slot, int face)
{
    m_recorder.gameCalls();
    return m_window.MarkDie(slot, face);
}

Task<> ListeningHost::UnmarkDie(int slot, int face)
{
    m_recorder.gameCalls();
    return m_window.UnmarkDie(slot, face);
}

void ListeningHost::RedrawDice(const DiceRow& dice, const MarkRow& marks)
{
    m_recorder.gameCalls();
    m_window.RedrawDice(dice, marks);
}

Task<> ListeningHost::PlayWave(std::string_view name, bool wait)
{
    m_recorder.gameCalls();
    return m_window.PlayWave(name, wait);
}

// Only a query, so nothing is recorded.
bool ListeningHost::SortDiceAutomatically() const
{
    return m_window.SortDiceAutomatically();
}

void ListeningHost::ShowInformation(std::string_view text)
{
    m_recorder.gameBoxOpening();
    m_window.ShowInformation(text);
}

bool ListeningHost::Confirm(std::string_view text)
{
    m_recorder.gameBoxOpening();
    return m_window.Confirm(text);
}

void ListeningHost::SetRollButton(std::string_view caption, bool enabled, RollPlate plate)
{
    m_recorder.gameCalls();
    m_window.SetRollButton(caption, enabled, plate);
}

void ListeningHost::DisableCategory(int row)
{
    m_recorder.gameCalls();
    m_window.DisableCategory(row);
}

void ListeningHost::WriteEarlyMark(int row, int mark)
{
    m_recorder.gameCalls();
    m_window.WriteEarlyMark(row, mark);
}

void ListeningHost::WriteScore(int row, int value)
{
    m_recorder.gameCalls();
    m_window.WriteScore(row, value);
}

Task<std::optional<GameInput>> ListeningHost::LetInputIn(LetIn how)
{
    m_recorder.letInputIn(how);
    // The recorder notes the let-in before the wait and its outcome after it, an empty optional
    // included, so the two bracket whatever happens while input is let in.
    const std::optional<GameInput> asked = co_await m_window.LetInputIn(how);
    m_recorder.letIn(how, asked);
    co_return asked;
}

void ListeningHost::HoldInput(GameInput input)
{
    m_recorder.holdInput(input);
    m_window.HoldInput(input);
}

void ListeningHost::ActionFinished()
{
    m_recorder.actionFinished();
    m_window.ActionFinished();
}

// Passed on without telling the recorder.
void ListeningHost::OperationsDone()
{
    m_window.OperationsDone();
}

void GameHostSeam::putBetween(TMainForm& form, GameHost& host)
{
    // The form's game is replaced by a new one over host, with the form's own faces, and is
    // started only once it is in place.
    form.m_game = std::make_unique<Game>(host, *form.m_faces);
    form.m_game->Start();
}

}
