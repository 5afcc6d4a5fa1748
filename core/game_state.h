#pragma once

#include <array>
#include <cstdint>

namespace tumblekast {

constexpr int SlotCount = 6;
constexpr int FaceCountMax = 6;
constexpr int ScoreRowCount = 21;
constexpr int32_t EmptyRow = -1;

// The rows of the score sheet that the game treats apart from the others;
// the numbers are the sheet's own row numbers.
namespace Row {
constexpr int UpperFirst = 1;
constexpr int UpperLast = 6;
constexpr int Sum = 7;
constexpr int Bonus = 8;
// The one category that books in an order of its own when scratched.
constexpr int Yatzy = 20;
constexpr int Total = 21;
}

// Every array is indexed from 1, like the slots, faces and rows it describes;
// element 0 is never used.
using DiceRow = std::array<uint8_t, SlotCount + 1>;
using FaceCounts = std::array<uint8_t, FaceCountMax + 1>;
using MarkRow = std::array<bool, SlotCount + 1>;
using ScoreRows = std::array<int32_t, ScoreRowCount + 1>;

// The one game in progress. RollNo is the number of the next roll of the turn:
// 1 before the first roll, 4 once no roll is left.
struct GameState {
    DiceRow Dice {};
    FaceCounts FaceCount {};
    MarkRow RollMark {};
    uint8_t RollNo = 1;
    ScoreRows Score = emptyScores();
    // The early-placement mark written beside a row's value, 0 for none;
    // the row's Score already counts it.
    std::array<uint8_t, ScoreRowCount + 1> EarlyMark {};

    bool tableEmpty() const;
    int markCount() const;

private:
    static ScoreRows emptyScores();
};

}
