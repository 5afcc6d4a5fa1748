/*
 * Checks the category rules against hand-written expectations: diceOf turns a digit string into a
 * DiceRow, AnalyzeDice turns that into face counts, and each CategoryRule from categoryRules()
 * values the counts, giving no value when the dice do not qualify. A table of eleven hands covers
 * all eighteen category rows. An exhaustive run over every six-die roll checks that no qualifying
 * hand is worth 0. The remaining tests pin the scratch questions, the rows that have no rule and
 * the layout of the face counts.
 */
#include "categories.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tumblekast {
namespace {

DiceRow diceOf(const std::string& faces)
{
    // Slots are numbered from 1, so index 0 stays zero; faces must hold at least SlotCount digits,
    // the first of them for slot 1.
    DiceRow dice {};
    for (int slot = 1; slot <= SlotCount; ++slot)
        dice[slot] = static_cast<uint8_t>(faces[slot - 1] - '0');
    return dice;
}

constexpr int NoScore = -1;

struct Hand {
    const char* name;
    const char* dice;
    // Expected value per category row; NoScore: the dice do not qualify.
    std::map<int, int> expected;
};

// Every hand is checked against all eighteen categories.
const Hand Hands[] = {
    { "four fives and two threes", "555533",
        { { 1, NoScore }, { 2, NoScore }, { 3, 6 }, { 4, NoScore }, { 5, 20 }, { 6, NoScore },
            { 9, 10 }, { 10, 16 }, { 11, NoScore }, { 12, 15 }, { 13, 20 }, { 14, NoScore }, { 15, 21 },
            { 16, NoScore }, { 17, NoScore }, { 18, NoScore }, { 19, 26 }, { 20, NoScore } } },
    { "two triples", "666222",
        { { 1, NoScore }, { 2, 6 }, { 3, NoScore }, { 4, NoScore }, { 5, NoScore }, { 6, 18 },
            { 9, 12 }, { 10, 16 }, { 11, NoScore }, { 12, 18 }, { 13, NoScore }, { 14, 24 }, { 15, 22 },
            { 16, NoScore }, { 17, NoScore }, { 18, NoScore }, { 19, 24 }, { 20, NoScore } } },
    { "six fours", "444444",
        { { 1, NoScore }, { 2, NoScore }, { 3, NoScore }, { 4, 24 }, { 5, NoScore }, { 6, NoScore },
            { 9, 8 }, { 10, NoScore }, { 11, NoScore }, { 12, 12 }, { 13, 16 }, { 14, NoScore }, { 15, NoScore },
            { 16, NoScore }, { 17, NoScore }, { 18, NoScore }, { 19, 24 }, { 20, 74 } } },
    { "three pairs", "665511",
        { { 1, 2 }, { 2, NoScore }, { 3, NoScore }, { 4, NoScore }, { 5, 10 }, { 6, 12 },
            { 9, 12 }, { 10, 22 }, { 11, 24 }, { 12, NoScore }, { 13, NoScore }, { 14, NoScore }, { 15, NoScore },
            { 16, NoScore }, { 17, NoScore }, { 18, NoScore }, { 19, 24 }, { 20, NoScore } } },
    { "high straight with a pair of sixes", "665432",
        { { 1, NoScore }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 12 },
            { 9, 12 }, { 10, NoScore }, { 11, NoScore }, { 12, NoScore }, { 13, NoScore }, { 14, NoScore },
            { 15, NoScore }, { 16, NoScore }, { 17, 20 }, { 18, NoScore }, { 19, 26 }, { 20, NoScore } } },
    { "five fives and a two", "555552",
        { { 1, NoScore }, { 2, 2 }, { 3, NoScore }, { 4, NoScore }, { 5, 25 }, { 6, NoScore },
            { 9, 10 }, { 10, NoScore }, { 11, NoScore }, { 12, 15 }, { 13, 20 }, { 14, NoScore }, { 15, NoScore },
            { 16, NoScore }, { 17, NoScore }, { 18, NoScore }, { 19, 27 }, { 20, NoScore } } },
    { "full straight", "123456",
        { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 },
            { 9, NoScore }, { 10, NoScore }, { 11, NoScore }, { 12, NoScore }, { 13, NoScore }, { 14, NoScore },
            { 15, NoScore }, { 16, 15 }, { 17, 20 }, { 18, 30 }, { 19, 21 }, { 20, NoScore } } },
    { "low straight with a spare one", "112345",
        { { 1, 2 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, NoScore },
            { 9, 2 }, { 10, NoScore }, { 11, NoScore }, { 12, NoScore }, { 13, NoScore }, { 14, NoScore },
            { 15, NoScore }, { 16, 15 }, { 17, NoScore }, { 18, NoScore }, { 19, 16 }, { 20, NoScore } } },
    { "four and two take the highest pairs", "333366",
        { { 1, NoScore }, { 2, NoScore }, { 3, 12 }, { 4, NoScore }, { 5, NoScore }, { 6, 12 },
            { 9, 12 }, { 10, 18 }, { 11, NoScore }, { 12, 9 }, { 13, 12 }, { 14, NoScore }, { 15, 21 },
            { 16, NoScore }, { 17, NoScore }, { 18, NoScore }, { 19, 24 }, { 20, NoScore } } },
    { "a triple beside two pairs scores the higher pair", "111665",
        { { 1, 3 }, { 2, NoScore }, { 3, NoScore }, { 4, NoScore }, { 5, 5 }, { 6, 12 },
            { 9, 12 }, { 10, 14 }, { 11, NoScore }, { 12, 3 }, { 13, NoScore }, { 14, NoScore }, { 15, 15 },
            { 16, NoScore }, { 17, NoScore }, { 18, NoScore }, { 19, 20 }, { 20, NoScore } } },
    { "six sixes", "666666",
        { { 1, NoScore }, { 2, NoScore }, { 3, NoScore }, { 4, NoScore }, { 5, NoScore }, { 6, 36 },
            { 9, 12 }, { 10, NoScore }, { 11, NoScore }, { 12, 18 }, { 13, 24 }, { 14, NoScore }, { 15, NoScore },
            { 16, NoScore }, { 17, NoScore }, { 18, NoScore }, { 19, 36 }, { 20, 86 } } },
};

// Lets gtest show a parameter by its dice string instead of dumping the struct's bytes.
void PrintTo(const Hand& hand, std::ostream* out)
{
    *out << hand.dice;
}

class CategoryTable : public testing::TestWithParam<Hand> { };

TEST_P(CategoryTable, valuesEveryCategoryAsTheRulesSay)
{
    const Hand& hand = GetParam();
    // Example: 555533 must give 21 for row 15 (15 + 6), 16 for row 10 (5 + 5 + 3 + 3) and no value
    // for row 20.
    const FaceCounts counts = AnalyzeDice(diceOf(hand.dice));
    for (const CategoryRule& rule : categoryRules()) {
        const std::optional<int> value = rule.value(counts);
        // at() throws for a row missing from the map, so every hand must list every row that has a
        // rule.
        const int expected = hand.expected.at(rule.row);
        EXPECT_EQ(value.value_or(NoScore), expected) << hand.dice << " as " << rule.caption;
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, CategoryTable, testing::ValuesIn(Hands),
    [](const testing::TestParamInfo<Hand>& info) {
        // gtest accepts only letters, digits and underscores in test names, so "six sixes" becomes
        // "six_sixes"; the cast to unsigned char keeps isalnum defined for any byte.
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Categories, everyQualifyingHandIsWorthAtLeastOne)
{
    // A zero is only ever booked as a scratch, so no rule may value a hand at 0.
    DiceRow dice {};
    // 46656 is 6 to the sixth, every face in each of six slots. code is read as a base-6 number
    // with slot 1 as its lowest digit: code 7 gives slot 1 = 7 % 6 + 1 = 2, then rest 1 gives slot
    // 2 = 2, and the other slots get 1.
    for (int code = 0; code < 46656; ++code) {
        int rest = code;
        for (int slot = 1; slot <= SlotCount; ++slot, rest /= 6)
            dice[slot] = static_cast<uint8_t>(rest % 6 + 1);
        const FaceCounts counts = AnalyzeDice(dice);
        for (const CategoryRule& rule : categoryRules()) {
            const std::optional<int> value = rule.value(counts);
            if (value) {
                ASSERT_GE(*value, 1) << rule.caption;
            }
        }
    }
}

TEST(Categories, everyCategoryButChanceAsksBeforeScratching)
{
    for (const CategoryRule& rule : categoryRules()) {
        // Row 19 is chance, which books without asking, so its question must be empty.
        if (rule.row == 19)
            EXPECT_TRUE(rule.scratchQuestion.empty());
        else
            EXPECT_TRUE(rule.scratchQuestion.ends_with(". Scratch?")) << rule.caption;
    }
    EXPECT_EQ(ruleForRow(1)->scratchQuestion, "You don't have any ones. Scratch?");
    EXPECT_EQ(ruleForRow(14)->scratchQuestion, "You don't have 2 x 3 of a kind. Scratch?");
    EXPECT_EQ(ruleForRow(Row::Yatzy)->scratchQuestion, "You don't have a Yatzy. Scratch?");
}

TEST(Categories, sumBonusAndTotalAreNoCategories)
{
    EXPECT_EQ(ruleForRow(Row::Sum), nullptr);
    EXPECT_EQ(ruleForRow(Row::Bonus), nullptr);
    EXPECT_EQ(ruleForRow(Row::Total), nullptr);
}

TEST(AnalyzeDice, countsTheFacesOfTheTable)
{
    const FaceCounts counts = AnalyzeDice(diceOf("615161"));
    // Counts are indexed by face with index 0 unused: 615161 has three ones, one five and two
    // sixes.
    EXPECT_EQ(counts, (FaceCounts { 0, 3, 0, 0, 0, 1, 2 }));
}

}
}
