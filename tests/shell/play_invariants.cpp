#include "play_invariants.h"

#include "categories.h"
#include "core_text.h"
#include "dice_table.h"
#include "main_form.h"
#include "score_recording.h"
#include "score_sheet.h"
#include "shape.h"
#include "table_probe.h"

#include <QToolButton>

#include <algorithm>
#include <numeric>

namespace tumblekast::test {

namespace {

constexpr int RollsPerTurn = NoRollLeft - 1;

int emptySlots(const DiceRow& dice)
{
    return int(std::count(dice.begin() + 1, dice.end(), 0));
}

}

bool allCategoriesBooked(const ScoreRows& score)
{
    return bookedCategories(score) == CategoryCount;
}

int bookedCategories(const ScoreRows& score)
{
    return int(std::count_if(categoryRules().begin(), categoryRules().end(),
        [&score](const CategoryRule& rule) { return score[rule.row] != EmptyRow; }));
}

void PlayInvariants::observeDraw(const GameState& state)
{
    observeBookings(state);
    const int empty = emptySlots(state.Dice);
    if (empty == 0)
        fail(QStringLiteral("a face was drawn while no slot was empty"));
    if (m_drawsLeftInRoll == 0)
        startRoll(state, empty);
    m_drawsLeftInRoll = std::max(m_drawsLeftInRoll - 1, 0);
}

// Every turn but the game's first begins after exactly one booking, and its
// rolls run at RollNo 1, 2 and 3 in turn. Once everything is booked the last
// turn may use its rolls left.
void PlayInvariants::startRoll(const GameState& state, int emptySlots)
{
    m_drawsLeftInRoll = emptySlots;
    if (state.RollNo == 1) {
        if (emptySlots != SlotCount)
            fail(QStringLiteral("the first roll of a turn found %1 dice on the table").arg(SlotCount - emptySlots));
        const int expected = m_firstTurn ? 0 : 1;
        if (m_bookingsThisTurn != expected)
            fail(QStringLiteral("a turn began after %1 bookings in the turn before").arg(m_bookingsThisTurn));
        m_firstTurn = false;
        m_bookingsThisTurn = 0;
        m_rollsThisTurn = 0;
    } else if (m_bookingsThisTurn != 0 && !allCategoriesBooked(state.Score)) {
        fail(QStringLiteral("roll %1 came after the turn's booking").arg(state.RollNo));
    }
    ++m_rollsThisTurn;
    if (m_rollsThisTurn > RollsPerTurn)
        fail(QStringLiteral("roll %1 in one turn").arg(m_rollsThisTurn));
    if (state.RollNo != m_rollsThisTurn)
        fail(QStringLiteral("roll %1 of the turn ran at RollNo %2").arg(m_rollsThisTurn).arg(state.RollNo));
}

// A booking is found at the first look after it, which always comes before
// the next roll counts its faces: FaceCount still holds the booked dice, and
// the rolls of the turn so far tell which roll it followed. The game's own
// scoring, handed those, must come to the rows the game now holds; so the
// input that the window let in at odd moments booked the dice on the table.
void PlayInvariants::observeBookings(const GameState& state)
{
    ScoreRows expected = m_scores;
    for (const CategoryRule& rule : categoryRules()) {
        const int32_t before = m_scores[rule.row];
        const int32_t now = state.Score[rule.row];
        if (now == before)
            continue;
        if (before != EmptyRow) {
            fail(QStringLiteral("booked category %1 changed from %2 to %3").arg(rule.row).arg(before).arg(now));
            continue;
        }
        ++m_bookingsThisTurn;
        recordScore(expected, rule.row, rule.value(state.FaceCount).value_or(0), m_rollsThisTurn + 1);
    }
    if (state.Score != expected)
        fail(QStringLiteral("the rows are %1 after booking with face counts %2 after roll %3; the rules give %4")
                 .arg(numbersText(state.Score), numbersText(state.FaceCount))
                 .arg(m_rollsThisTurn)
                 .arg(numbersText(expected)));
    m_scores = state.Score;
}

void PlayInvariants::check(const TMainForm& form, int endOfGameBoxes)
{
    const GameState& state = form.game().state();
    observeBookings(state);
    checkTurn(state);
    checkDice(state);
    const int expectedBoxes = allCategoriesBooked(state.Score) ? 1 : 0;
    if (endOfGameBoxes != expectedBoxes)
        fail(QStringLiteral("the end of the game was announced %1 times").arg(endOfGameBoxes));
    checkWindow(form, state);
}

void PlayInvariants::checkTurn(const GameState& state)
{
    if (m_drawsLeftInRoll != 0)
        fail(QStringLiteral("a roll stopped with %1 dice still to draw").arg(m_drawsLeftInRoll));
    if (m_bookingsThisTurn > 1)
        fail(QStringLiteral("%1 bookings in one turn").arg(m_bookingsThisTurn));
    if (m_bookingsThisTurn == 1 && state.RollNo != 1 && !allCategoriesBooked(state.Score))
        fail(QStringLiteral("the turn went on at RollNo %1 after its booking").arg(state.RollNo));
}

void PlayInvariants::checkDice(const GameState& state)
{
    if (state.RollNo < 1 || state.RollNo > NoRollLeft)
        fail(QStringLiteral("RollNo is %1").arg(state.RollNo));
    const bool full = std::all_of(state.Dice.begin() + 1, state.Dice.end(), [](uint8_t face) { return face >= 1 && face <= 6; });
    if (state.RollNo == 1 ? !state.tableEmpty() : !full)
        fail(QStringLiteral("dice %1 at RollNo %2").arg(numbersText(state.Dice)).arg(state.RollNo));
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (state.RollMark[slot] && (state.Dice[slot] == 0 || state.RollNo == 1 || state.RollNo == NoRollLeft))
            fail(QStringLiteral("slot %1 is marked at RollNo %2 with dice %3").arg(slot).arg(state.RollNo).arg(numbersText(state.Dice)));
    }
    // Before the first roll nothing has been counted; later the counts are
    // those of six dice, and while dice lie on the table, of those dice.
    const int counted = std::accumulate(state.FaceCount.begin() + 1, state.FaceCount.end(), 0);
    if (state.RollNo > 1 ? state.FaceCount != AnalyzeDice(state.Dice) : counted != 0 && counted != SlotCount)
        fail(QStringLiteral("face counts %1 for dice %2 at RollNo %3").arg(numbersText(state.FaceCount), numbersText(state.Dice)).arg(state.RollNo));
}

void PlayInvariants::checkWindow(const TMainForm& form, const GameState& state)
{
    for (const CategoryRule& rule : categoryRules()) {
        if (form.scoreSheet().categoryButton(rule.row)->isEnabled() != (state.Score[rule.row] == EmptyRow))
            fail(QStringLiteral("the button of category %1 does not show whether it is booked").arg(rule.row));
    }
    const RollButtonLook& look = rollButtonLook(std::clamp(int(state.RollNo), 1, NoRollLeft));
    const QColor plate = look.plate == RollPlate::Peach ? TMainForm::PlateColour : form.palette().color(QPalette::Button);
    if (form.BtnRoll->text() != toQString(look.caption) || form.BtnRoll->isEnabled() != look.enabled
        || form.Shape1->brushColour() != plate)
        fail(QStringLiteral("the roll button reads \"%1\" at RollNo %2").arg(form.BtnRoll->text()).arg(state.RollNo));
    checkTableOnScreen(probe::onScreen(*form.ImgTable), state);
}

// The table on screen shows the frame, the green felt and each die in its
// slot, marked or plain, and nothing left over from the animations.
void PlayInvariants::checkTableOnScreen(const QImage& shown, const GameState& state)
{
    const QImage expected = probe::expectedTable(state.Dice, state.RollMark);
    if (shown == expected)
        return;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == expected.pixel(x, y))
                continue;
            fail(QStringLiteral("the table shows %1 at (%2, %3) where the dice %4 need %5")
                     .arg(shown.pixel(x, y), 8, 16, QLatin1Char('0')).arg(x).arg(y).arg(numbersText(state.Dice))
                     .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0')));
            return;
        }
    }
}

void PlayInvariants::fail(const QString& violation)
{
    m_violations << violation;
}

}
