#pragma once

#include <chrono>

namespace tumblekast {

class SteadyClock;

// Blocks the game for the given time, or until the given moment. The
// system's own sleep wakes a little late; over the 195 frames of a full roll
// that would add up, so the last moments are waited out awake.
//
// Meanwhile the GUI thread still answers the calls that other threads queue
// for it, which is how a screen reader's questions arrive, so the reader
// never finds the game dead during a roll. Nothing else is let in: the
// player's keys and clicks, and presses that a screen reader asks for, wait
// for the game as before.
void sleepPrecisely(int milliseconds);
void sleepPreciselyUntil(std::chrono::steady_clock::time_point deadline);
// The same on a clock of the caller's.
void sleepPreciselyOn(SteadyClock& clock, int milliseconds);

}
