#pragma once

#include "dsp.h"

namespace soundgen {

// Each recipe makes one sound of exactly `length` samples, drawing all its
// chance from `random`.

// Dice thrown out onto the table: each die lands, bounces ever lower and
// faster and settles; with several dice they also clack into each other.
Samples makeRoll(int dice, int length, Random& random);

// Dice shaken in a leather cup: strokes back and forth, about eight a second
// and never quite even, throw the dice against the wall one by one, over a
// rattle that never stops; the more dice, the denser it all gets.
Samples makeShake(int dice, int length, Random& random);

// The refusal: a short bleating cry around 550 Hz, loud at once and fading.
Samples makeBaah(int length, Random& random);

// A die picked up or put back: one short click.
Samples makeClick(int length, Random& random);

// The last touch every sound gets: no DC offset, its loudest sample at
// `peak`, a dither that lets its quietest tails fade into a faint hiss
// instead of stopping dead at the last 8-bit step, and short ramps from and
// to silence at its ends.
void finish(Samples& samples, double peak, Random& random);

}
