/*
 * Values a roll for each of the sheet's eighteen scoring categories and keeps their table in sheet
 * order. AnalyzeDice first turns the dice row into a count per face, and every value function
 * reads only those counts. A value function answers nothing when the dice do not qualify, and
 * Game::book then asks the rule's scratch question. ruleForRow finds a rule by sheet row when a
 * category is booked.
 */
#include "categories.h"

#include "translatable.h"

#include <algorithm>

namespace tumblekast {

namespace {

// The faces shown by at least `minimum` dice, highest face first. Every search
// that picks faces takes them in this order, so the highest faces win.
struct FacesFound {
    std::array<int, FaceCountMax> face {};
    int count = 0;
};

// Scans from the highest face down, so found.face[0] is the highest face that qualifies. Example:
// three 5s, two 3s and one 2 with minimum 2 give faces 5 and 3, count 2.
FacesFound facesWith(const FaceCounts& counts, int minimum)
{
    FacesFound found;
    for (int face = FaceCountMax; face >= 1; --face) {
        if (counts[face] >= minimum)
            found.face[found.count++] = face;
    }
    return found;
}

bool allPresent(const FaceCounts& counts, int lowest, int highest)
{
    for (int face = lowest; face <= highest; ++face) {
        if (counts[face] == 0)
            return false;
    }
    return true;
}

// With no die showing Face there is no value, so booking asks whether to scratch instead of
// writing a score.
template<int Face>
std::optional<int> upper(const FaceCounts& counts)
{
    if (counts[Face] == 0)
        return std::nullopt;
    return Face * counts[Face];
}

// A category that needs `groups` different faces of at least `size` dice each
// and scores `size` dice of each of them.
template<int Size, int Groups>
std::optional<int> groupsOf(const FaceCounts& counts)
{
    // Each face fills one group at most, so four fives are one pair and not two pair, and the
    // highest faces are taken. Example: groupsOf<2, 2> on 5,5,5,3,3,2 gives 2*5 + 2*3 = 16.
    const FacesFound found = facesWith(counts, Size);
    if (found.count < Groups)
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < Groups; ++i)
        value += Size * found.face[i];
    return value;
}

std::optional<int> fullHouse(const FaceCounts& counts)
{
    const FacesFound triples = facesWith(counts, 3);
    if (triples.count == 0)
        return std::nullopt;
    // The highest triple is the three. Example: 6,6,6,4,4,4 gives triple 6 and pair 4, so 3*6 +
    // 2*4 = 26.
    const int triple = triples.face[0];
    // The pair may be a second triple; it only has to be another face.
    const FacesFound pairs = facesWith(counts, 2);
    for (int i = 0; i < pairs.count; ++i) {
        if (pairs.face[i] != triple)
            return 3 * triple + 2 * pairs.face[i];
    }
    return std::nullopt;
}

template<int Lowest, int Highest, int Value>
std::optional<int> straight(const FaceCounts& counts)
{
    // The die outside the run does not matter: 1,2,3,4,5,5 is still a low straight worth 15.
    if (!allPresent(counts, Lowest, Highest))
        return std::nullopt;
    return Value;
}

std::optional<int> chance(const FaceCounts& counts)
{
    // There is always a value here, so Chance's empty scratch question is never asked.
    int sum = 0;
    for (int face = 1; face <= FaceCountMax; ++face)
        sum += face * counts[face];
    return sum;
}

std::optional<int> yatzy(const FaceCounts& counts)
{
    // Only a face shown by all SlotCount dice qualifies. Example: every die showing 3 gives 6*3 +
    // 50 = 68.
    const FacesFound found = facesWith(counts, SlotCount);
    if (found.count == 0)
        return std::nullopt;
    return 6 * found.face[0] + 50;
}

// Rows 7 and 8 are absent, so ruleForRow finds nothing for them.
constexpr std::array<CategoryRule, CategoryCount> Rules { {
    { 1, "Ones", translatable("Game", "Ones"), translatable("Game", "Roll as many ones as possible."), translatable("Game", "You don't have any ones. Scratch?"), upper<1> },
    { 2, "Twos", translatable("Game", "Twos"), "", translatable("Game", "You don't have any twos. Scratch?"), upper<2> },
    { 3, "Threes", translatable("Game", "Threes"), "", translatable("Game", "You don't have any threes. Scratch?"), upper<3> },
    { 4, "Fours", translatable("Game", "Fours"), "", translatable("Game", "You don't have any fours. Scratch?"), upper<4> },
    { 5, "Fives", translatable("Game", "Fives"), "", translatable("Game", "You don't have any fives. Scratch?"), upper<5> },
    { 6, "Sixes", translatable("Game", "Sixes"), "", translatable("Game", "You don't have any sixes. Scratch?"), upper<6> },
    { 9, "1Pair", translatable("Game", "1 pair"), "", translatable("Game", "You don't have a pair. Scratch?"), groupsOf<2, 1> },
    { 10, "2Pair", translatable("Game", "2 pair"), "", translatable("Game", "You don't have two pair. Scratch?"), groupsOf<2, 2> },
    { 11, "3Pair", translatable("Game", "3 pair"), "", translatable("Game", "You don't have three pair. Scratch?"), groupsOf<2, 3> },
    { 12, "3ofaKind", translatable("Game", "3 of a kind"), "", translatable("Game", "You don't have 3 of a kind. Scratch?"), groupsOf<3, 1> },
    { 13, "4ofaKind", translatable("Game", "4 of a kind"), "", translatable("Game", "You don't have 4 of a kind. Scratch?"), groupsOf<4, 1> },
    { 14, "2x3ofaKind", translatable("Game", "2 x 3 of a kind"), "", translatable("Game", "You don't have 2 x 3 of a kind. Scratch?"), groupsOf<3, 2> },
    { 15, "FullHouse", translatable("Game", "Full house"), "", translatable("Game", "You don't have a full house. Scratch?"), fullHouse },
    { 16, "LowStraight", translatable("Game", "Low straight"), "1 - 2 - 3 - 4 - 5", translatable("Game", "You don't have a low straight. Scratch?"), straight<1, 5, 15> },
    { 17, "HighStraight", translatable("Game", "High straight"), "2 - 3 - 4 - 5 - 6", translatable("Game", "You don't have a high straight. Scratch?"), straight<2, 6, 20> },
    { 18, "FullStraight", translatable("Game", "Full straight"), "1 - 2 - 3 - 4 - 5 - 6", translatable("Game", "You don't have a full straight. Scratch?"), straight<1, 6, 30> },
    { 19, "Chance", translatable("Game", "Chance"), "", "", chance },
    { Row::Yatzy, "Yatzy", translatable("Game", "Yatzy"), translatable("Game", "6 of a kind"), translatable("Game", "You don't have a Yatzy. Scratch?"), yatzy },
} };

}

const std::array<CategoryRule, CategoryCount>& categoryRules()
{
    return Rules;
}

const CategoryRule* ruleForRow(int row)
{
    // This is a linear search over the rules, and Game::book stops when it gets nullptr.
    const auto found = std::find_if(Rules.begin(), Rules.end(), [row](const CategoryRule& rule) { return rule.row == row; });
    return found == Rules.end() ? nullptr : &*found;
}

FaceCounts AnalyzeDice(const DiceRow& dice)
{
    FaceCounts counts {};
    // Slot 0 and empty slots (face 0) are skipped, so counts[0] stays 0 and a partly filled table
    // counts only the dice it holds.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (dice[slot] != 0)
            ++counts[dice[slot]];
    }
    return counts;
}

}
