/*
 * Turns two game states, before and after one input, into what a screen reader is told, and
 * supplies the names and previews the accessible parts show. announcementBetween tests the changes
 * in a fixed order: a newly filled category row, a higher roll number, changed dice, then changed
 * marks. The first match decides the announcement. The spoken texts are built from translatable
 * phrases in the "Announcements" context, joined with commas within a clause and full stops
 * between clauses.
 */
#include "announcements.h"

#include "categories.h"
#include "core_text.h"
#include "score_recording.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace tumblekast {

namespace {

// Indexed by face value, with 0 for an empty slot; at() throws for a face outside 0 to
// FaceCountMax.
constexpr std::array<const char*, FaceCountMax + 1> FaceWords {
    QT_TRANSLATE_NOOP("Announcements", "empty"),
    QT_TRANSLATE_NOOP("Announcements", "one"),
    QT_TRANSLATE_NOOP("Announcements", "two"),
    QT_TRANSLATE_NOOP("Announcements", "three"),
    QT_TRANSLATE_NOOP("Announcements", "four"),
    QT_TRANSLATE_NOOP("Announcements", "five"),
    QT_TRANSLATE_NOOP("Announcements", "six"),
};

QString spoken(const char* text) { return QCoreApplication::translate("Announcements", text); }

// "16, early 10": a score with the early-placement mark it includes.
constexpr auto EarlyScore = QT_TRANSLATE_NOOP("Announcements", "%1, early %2");

QString faceWord(int face) { return spoken(FaceWords.at(face)); }

// "three, one marked, four": the faces in slot order, the empty slots left out.
QString diceText(const GameState& state)
{
    QStringList dice;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // Slots run from 1 to SlotCount, and a zero face is an empty slot that is skipped, so an
        // all-empty table gives an empty string.
        if (state.Dice[slot] == 0)
            continue;
        const QString face = faceWord(state.Dice[slot]);
        dice << (state.RollMark[slot] ? spoken(QT_TRANSLATE_NOOP("Announcements", "%1 marked")).arg(face) : face);
    }
    return dice.join(QStringLiteral(", "));
}

// Returns the first category, in rule order, whose row was empty before and is filled after.
std::optional<int> bookedRow(const GameState& before, const GameState& after)
{
    for (const CategoryRule& rule : categoryRules()) {
        if (before.Score[rule.row] == EmptyRow && after.Score[rule.row] != EmptyRow)
            return rule.row;
    }
    return std::nullopt;
}

bool gameOver(const GameState& state)
{
    // The game is over once no category row is EmptyRow, which picks "Final total" over "Total".
    for (const CategoryRule& rule : categoryRules()) {
        if (state.Score[rule.row] == EmptyRow)
            return false;
    }
    return true;
}

// "Chance, 23, early 10. Sum 12. Bonus 50. Total 95.", the Sum only where it
// was written and the Bonus only once it is.
QString bookingText(const GameState& before, const GameState& after, int row)
{
    QStringList parts { playerText(ruleForRow(row)->caption) + QStringLiteral(", ") + scoreCellText(after, row) };
    // Sum and Bonus are spoken only when this change altered them. Example: booking Chance for 23
    // while Sum and Bonus stay gives "Chance, 23. Total 95."
    if (after.Score[Row::Sum] != before.Score[Row::Sum])
        parts << spoken(QT_TRANSLATE_NOOP("Announcements", "Sum %1")).arg(after.Score[Row::Sum]);
    if (after.Score[Row::Bonus] != before.Score[Row::Bonus])
        parts << spoken(QT_TRANSLATE_NOOP("Announcements", "Bonus %1")).arg(after.Score[Row::Bonus]);
    const char* total = gameOver(after) ? QT_TRANSLATE_NOOP("Announcements", "Final total %1") : QT_TRANSLATE_NOOP("Announcements", "Total %1");
    parts << spoken(total).arg(after.Score[Row::Total]);
    return parts.join(QStringLiteral(". ")) + u'.';
}

// Counts the slots whose mark flipped and leaves the last such slot in lastChanged, which is
// untouched when nothing flipped.
int changedMarks(const GameState& before, const GameState& after, int& lastChanged)
{
    int changed = 0;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (before.RollMark[slot] != after.RollMark[slot]) {
            ++changed;
            lastChanged = slot;
        }
    }
    return changed;
}

}

Announcement announcementBetween(const GameState& before, const GameState& after)
{
    using Subject = Announcement::Subject;
    // A booking wins over anything else the same change did, and a roll that also changes the dice
    // is told as Roll, not Dice.
    if (const std::optional<int> row = bookedRow(before, after))
        return { Subject::Scores, 0, bookingText(before, after, *row) };
    if (after.RollNo > before.RollNo)
        return { Subject::Roll, 0, diceText(after) + u'.' };
    if (after.Dice != before.Dice)
        return { Subject::Dice, 0, diceText(after) + u'.' };
    int slot = 0;
    const int marks = changedMarks(before, after, slot);
    // A single flipped mark is told through its die, with no text; two or more flipped marks read
    // out the whole table.
    if (marks == 1)
        return { Subject::Die, slot, {} };
    if (marks > 1)
        return { Subject::Dice, 0, diceText(after) + u'.' };
    // With no change that matters, the subject is Nothing.
    return {};
}

QString dieName(int slot, int face)
{
    return spoken(QT_TRANSLATE_NOOP("Announcements", "Die %1: %2")).arg(slot).arg(faceWord(face));
}

QString bookingPreview(const GameState& state, int row)
{
    if (state.tableEmpty())
        return spoken(QT_TRANSLATE_NOOP("Announcements", "no dice"));
    const std::optional<int> value = ruleForRow(row)->value(state.FaceCount);
    if (!value)
        return spoken(QT_TRANSLATE_NOOP("Announcements", "scratch"));
    // The game's own record, on a copy, tells whether an early mark comes with it.
    ScoreRows score = state.Score;
    const ScoreWrites writes = recordScore(score, row, *value, state.RollNo);
    if (writes.earlyMark)
        return spoken(EarlyScore).arg(*value).arg(*writes.earlyMark);
    return QString::number(*value);
}

QString scoreCellText(const GameState& state, int row)
{
    if (state.Score[row] == EmptyRow)
        return {};
    const int mark = state.EarlyMark[row];
    if (mark == 0)
        return QString::number(state.Score[row]);
    // The stored score includes the early mark, so the mark is subtracted for the first number: a
    // stored 26 with mark 10 reads "16, early 10".
    return spoken(EarlyScore).arg(state.Score[row] - mark).arg(mark);
}

}
