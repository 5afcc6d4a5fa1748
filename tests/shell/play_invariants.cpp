#include "play_invariants.h"

#include "categories.h"
#include "dice_table.h"
#include "main_form.h"
#include "score_sheet.h"
#include "shape.h"
#include "table_layout.h"

#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <numeric>

namespace tumblekast::test {

namespace {

constexpr int NoRollLeft = 4;
constexpr int RollsPerTurn = 3;
constexpr int BonusThreshold = 84;
constexpr int BonusValue = 50;
constexpr std::array EarlyBonuses { 0, 5, 10 };
constexpr std::array<const char*, NoRollLeft + 1> RollCaptions { "", "&Roll (1st)", "&Roll (2nd)", "&Roll (3rd)", "Place score" };
constexpr QColor TableGreen { 0, 128, 0 };
constexpr QColor FrameBlack { 0, 0, 0 };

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
// the next roll counts its faces: FaceCount still holds the booked dice.
void PlayInvariants::observeBookings(const GameState& state)
{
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
        checkBookedValue(rule.row, state);
    }
    m_scores = state.Score;
}

// A qualifying category books its value, a lower one with the bonus of an
// early placement; a scratch books 0.
void PlayInvariants::checkBookedValue(int row, const GameState& state)
{
    const std::optional<int> worth = ruleForRow(row)->value(state.FaceCount);
    const int32_t booked = state.Score[row];
    bool right = booked == worth.value_or(0);
    if (worth && row > Row::Bonus)
        right = std::any_of(EarlyBonuses.begin(), EarlyBonuses.end(), [&](int bonus) { return booked == *worth + bonus; });
    if (!right)
        fail(QStringLiteral("category %1 was booked as %2 with face counts %3").arg(row).arg(booked).arg(numbersText(state.FaceCount)));
}

void PlayInvariants::check(const TMainForm& form, int endOfGameBoxes)
{
    const GameState& state = form.game().state();
    observeBookings(state);
    checkTurn(state);
    checkDice(state);
    checkTotals(state.Score);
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

void PlayInvariants::checkTotals(const ScoreRows& score)
{
    int upper = 0;
    bool anyUpper = false;
    bool allUpper = true;
    for (int row = 1; row < Row::Sum; ++row) {
        if (score[row] == EmptyRow) {
            allUpper = false;
            continue;
        }
        upper += score[row];
        anyUpper = true;
    }
    const int32_t sum = anyUpper ? upper : EmptyRow;
    const int32_t bonus = allUpper ? (upper >= BonusThreshold ? BonusValue : 0) : EmptyRow;
    int32_t total = EmptyRow;
    for (int row = Row::Sum; row < Row::Total; ++row) {
        const int32_t value = row == Row::Sum ? sum : row == Row::Bonus ? bonus : score[row];
        if (value != EmptyRow)
            total = std::max(total, 0) + value;
    }
    if (score[Row::Sum] != sum || score[Row::Bonus] != bonus || score[Row::Total] != total)
        fail(QStringLiteral("Sum, Bonus and Total are %1, %2, %3 for the rows %4; expected %5, %6, %7")
                 .arg(score[Row::Sum]).arg(score[Row::Bonus]).arg(score[Row::Total])
                 .arg(numbersText(score)).arg(sum).arg(bonus).arg(total));
}

void PlayInvariants::checkWindow(const TMainForm& form, const GameState& state)
{
    for (const CategoryRule& rule : categoryRules()) {
        if (form.scoreSheet().categoryButton(rule.row)->isEnabled() != (state.Score[rule.row] == EmptyRow))
            fail(QStringLiteral("the button of category %1 does not show whether it is booked").arg(rule.row));
    }
    const int rollNo = std::clamp(int(state.RollNo), 1, NoRollLeft);
    const bool rollLeft = rollNo < NoRollLeft;
    const QColor plate = rollLeft ? TMainForm::PlateColour : form.palette().color(QPalette::Button);
    if (form.BtnRoll->text() != QLatin1String(RollCaptions[rollNo]) || form.BtnRoll->isEnabled() != rollLeft
        || form.Shape1->brushColour() != plate)
        fail(QStringLiteral("the roll button reads \"%1\" at RollNo %2").arg(form.BtnRoll->text()).arg(state.RollNo));
    checkTableImage(form.ImgTable->image(), state);
}

// The table shows the frame, the green felt and each die in its slot, marked
// or plain, and nothing left over from the animations.
QImage PlayInvariants::expectedTable(const GameState& state) const
{
    using namespace TableLayout;
    QImage expected(Width, Height, QImage::Format_RGB32);
    expected.fill(TableGreen);
    QPainter painter(&expected);
    for (const QRect& edge : { QRect(0, 0, Width, 1), QRect(0, BottomEdge, Width, 1), QRect(0, 0, 1, Height), QRect(RightEdge, 0, 1, Height) })
        painter.fillRect(edge, FrameBlack);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const int face = state.Dice[slot];
        if (face != 0)
            m_diceImages.Draw(painter, slotLeft(slot), SlotTop, state.RollMark[slot] ? face + 23 : face - 1);
    }
    return expected;
}

void PlayInvariants::checkTableImage(const QImage& shown, const GameState& state)
{
    const QImage table = shown.convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedTable(state);
    if (table == expected)
        return;
    for (int y = 0; y < table.height(); ++y) {
        for (int x = 0; x < table.width(); ++x) {
            if (table.pixel(x, y) == expected.pixel(x, y))
                continue;
            fail(QStringLiteral("the table shows %1 at (%2, %3) where the dice %4 need %5")
                     .arg(table.pixel(x, y), 8, 16, QLatin1Char('0')).arg(x).arg(y).arg(numbersText(state.Dice))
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
