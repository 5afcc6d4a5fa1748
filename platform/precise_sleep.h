#pragma once

namespace tumblekast {

// Blocks the calling thread for the given time. The system's own sleep wakes
// a little late; over the 195 frames of a full roll that would add up, so the
// last moments are waited out awake.
void sleepPrecisely(int milliseconds);

}
