#pragma once

#include "dsp.h"

namespace soundgen {

// The things that knock together when dice are shaken and thrown.
enum class Body {
    Die,      // the hard plastic shell of a die: a bright, short clack
    Tabletop, // the wooden table under a landing die: a dull thump
    CupWall,  // the inside of the leather cup: a hollow, muffled knock
};

// Adds one strike on `body` at `time` seconds into `out`: the body's modes
// ring out after a short push, with a crack of noise on top. Every strike
// moves the modes a little, as no two hits land alike.
void addStrike(Samples& out, double time, double strength, Body body, Random& random);

}
