#include "game.h"

#include "categories.h"
#include "score_recording.h"
#include "translatable.h"

#include <string>
#include <utility>

namespace tumblekast {

namespace {

// Indexed by RollNo.
constexpr std::array<RollButtonLook, NoRollLeft + 1> RollButtonLooks { {
    {},
    { translatable("Game", "&Roll (1st)"), true, RollPlate::Peach },
    { translatable("Game", "&Roll (2nd)"), true, RollPlate::Peach },
    { translatable("Game", "&Roll (3rd)"), true, RollPlate::Peach },
    { translatable("Game", "Place score"), false, RollPlate::ButtonFace },
} };

}

const RollButtonLook& rollButtonLook(int rollNo)
{
    return RollButtonLooks.at(std::size_t(rollNo));
}

Game::Game(GameHost& host, FaceSource& faces)
    : m_host(host)
    , m_faces(faces)
{
}

void Game::Start()
{
    m_state = GameState {};
    m_host.PaintTable();
}

void Game::BtnRollClick() { accept({ Action::Roll }); }
void Game::SelectDice(int slot) { accept({ Action::Select, slot }); }
void Game::BtnInvertClick() { accept({ Action::Invert }); }
void Game::BtnSortClick() { accept({ Action::Sort }); }
void Game::CategoryClick(int row) { accept({ Action::Book, row }); }

// Input that comes while an operation runs is the host's to keep: it hands
// it back where the operation lets input in.
void Game::accept(GameInput input)
{
    if (m_busy) {
        m_host.HoldInput(input);
        return;
    }
    m_busy = true;
    m_running = runWithWaitingInput(input);
    m_running.start([this] {
        m_busy = false;
        m_host.OperationsDone();
    });
}

Task<> Game::runWithWaitingInput(GameInput first)
{
    std::optional<GameInput> next = first;
    while (next) {
        co_await run(*next);
        m_host.ActionFinished();
        next = co_await m_host.LetInputIn(LetIn::AfterTheOperation);
    }
}

Task<> Game::run(GameInput input)
{
    switch (input.action) {
    case Action::Roll:
        co_await roll();
        break;
    case Action::Select:
        co_await toggleMark(input.argument);
        break;
    case Action::Invert:
        co_await invertMarks();
        break;
    case Action::Sort:
        co_await letWaitingInputIn();
        sortDice();
        break;
    case Action::Book:
        co_await book(input.argument);
        break;
    }
}

// Each action the waiting input asks for runs to its end, nested in this
// operation, before the next piece of input is let in.
Task<> Game::letWaitingInputIn()
{
    while (const std::optional<GameInput> next = co_await m_host.LetInputIn(LetIn::RunActions)) {
        co_await run(*next);
        m_host.ActionFinished();
    }
}

Task<> Game::roll()
{
    co_await letWaitingInputIn();
    const int first = m_state.RollNo == 1 ? 1 : SlotCount + 1 - m_state.markCount();
    if (first > SlotCount) {
        m_host.ShowInformation(translatable("Game", "Please select which dice to roll."));
        co_return;
    }
    co_await RemoveDice();

    const std::string count = std::to_string(SlotCount + 1 - first);
    co_await m_host.PlayWave("Shake_" + count, true);
    co_await m_host.PlayWave("Roll_" + count, false);
    for (int slot = first; slot <= SlotCount; ++slot) {
        const int face = m_faces.NextFace();
        m_state.Dice[slot] = static_cast<uint8_t>(face);
        co_await m_host.RollInDie(slot, face);
    }
    // The new dice are not counted yet: the game's actions must wait.
    if (m_host.SortDiceAutomatically()) {
        co_await m_host.LetInputIn(LetIn::HoldActions);
        sortDice();
    }
    m_state.FaceCount = AnalyzeDice(m_state.Dice);
    ++m_state.RollNo;
    showRollButton();
}

Task<> Game::toggleMark(int slot)
{
    // The window passes only slots it has, but the game is not to read
    // beyond its table for any caller.
    if (slot < 1 || slot > SlotCount)
        co_return;
    const int face = m_state.Dice[slot];
    if (face == 0 || m_state.RollNo >= NoRollLeft) {
        co_await m_host.PlayWave("Baah", false);
        co_return;
    }
    co_await m_host.PlayWave("Click", false);
    if (m_state.RollMark[slot])
        co_await m_host.UnmarkDie(slot, face);
    else
        co_await m_host.MarkDie(slot, face);
    m_state.RollMark[slot] = !m_state.RollMark[slot];
}

Task<> Game::invertMarks()
{
    co_await letWaitingInputIn();
    for (int slot = 1; slot <= SlotCount; ++slot)
        co_await toggleMark(slot);
}

// A stable bubble sort: equal faces keep their order and marks travel with
// their dice. An empty slot counts as face 0.
void Game::sortDice()
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int slot = 1; slot < SlotCount; ++slot) {
            if (m_state.Dice[slot + 1] < m_state.Dice[slot]) {
                std::swap(m_state.Dice[slot], m_state.Dice[slot + 1]);
                std::swap(m_state.RollMark[slot], m_state.RollMark[slot + 1]);
                swapped = true;
            }
        }
    }
    m_host.RedrawDice(m_state.Dice, m_state.RollMark);
}

// The marked dice leave from left to right, then the kept ones close up to
// the left in their old order.
Task<> Game::RemoveDice()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (m_state.RollMark[slot]) {
            co_await m_host.DropDie(slot, m_state.Dice[slot]);
            m_state.Dice[slot] = 0;
        }
        m_state.RollMark[slot] = false;
    }
    for (int slot = 2; slot <= SlotCount; ++slot) {
        const int face = m_state.Dice[slot];
        if (face == 0)
            continue;
        int target = slot;
        while (target > 1 && m_state.Dice[target - 1] == 0)
            --target;
        if (target < slot) {
            co_await m_host.SlideDie(slot, target, face);
            m_state.Dice[target] = m_state.Dice[slot];
            m_state.Dice[slot] = 0;
        }
    }
}

// The finished turn's dice are still on the table: the game's actions must
// wait for the next turn to begin.
Task<> Game::EnableRoll()
{
    co_await m_host.LetInputIn(LetIn::HoldActions);
    m_state.RollMark.fill(true);
    m_state.RollMark[0] = false;
    co_await RemoveDice();
    m_state.RollNo = 1;
    showRollButton();
}

Task<bool> Game::CheckScore()
{
    if (!m_state.tableEmpty())
        co_return true;
    co_await m_host.PlayWave("Baah", false);
    co_return false;
}

Task<> Game::book(int row)
{
    // Sum, Bonus and Total have no button; nor has a row off the sheet.
    const CategoryRule* rule = ruleForRow(row);
    if (!rule)
        co_return;
    // A booked category's button is disabled; a click that waited while it was
    // being booked must not book it twice.
    if (m_state.Score[row] != EmptyRow)
        co_return;
    const bool scoreable = co_await CheckScore();
    if (!scoreable)
        co_return;

    const std::optional<int> value = rule->value(m_state.FaceCount);
    if (!value && !m_host.Confirm(rule->scratchQuestion))
        co_return;

    // A scratched Yatzy is recorded before its button goes grey.
    if (!value && row == Row::Yatzy) {
        co_await SetScore(row, 0);
        m_host.DisableCategory(row);
        co_return;
    }
    m_host.DisableCategory(row);
    co_await SetScore(row, value.value_or(0));
}

Task<> Game::SetScore(int row, int value)
{
    const ScoreWrites writes = recordScore(m_state.Score, row, value, m_state.RollNo);
    if (writes.earlyMark) {
        m_state.EarlyMark[row] = static_cast<uint8_t>(*writes.earlyMark);
        m_host.WriteEarlyMark(row, *writes.earlyMark);
    }
    m_host.WriteScore(row, value);
    if (writes.sum)
        m_host.WriteScore(Row::Sum, *writes.sum);
    if (writes.bonus)
        m_host.WriteScore(Row::Bonus, *writes.bonus);
    m_host.WriteScore(Row::Total, writes.total);

    if (writes.gameOver)
        m_host.ShowInformation(translatable("Game", "Wheeeeeeeeeeeeeeeeeeeee"));
    else
        co_await EnableRoll();
}

void Game::showRollButton()
{
    const RollButtonLook& look = rollButtonLook(m_state.RollNo);
    m_host.SetRollButton(look.caption, look.enabled, look.plate);
}

}
