#include "recipes.h"
#include "strikes.h"

#include <cmath>

namespace soundgen {

namespace {

// About eight strokes a second, but no hand keeps time like a metronome.
constexpr double StrokePeriod = 0.13;
// The last stroke starts early enough for its hits to be heard to their end.
constexpr double StrokeTail = 0.07;

// After hitting the wall a die springs back and drops onto the others, a
// few knocks that come quicker and fainter, on leather or on another die.
void addRebounds(Samples& out, double hit, double strength, Random& random)
{
    const int rebounds = 1 + static_cast<int>(random.between(0.0, 3.0));
    double gap = random.between(0.012, 0.03);
    double time = hit;
    for (int i = 0; i < rebounds; ++i) {
        time += gap;
        gap *= random.between(0.5, 0.9);
        strength *= random.between(0.3, 0.6);
        const Body body = random.uniform() < 0.5 ? Body::CupWall : Body::Die;
        addStrike(out, time, strength, body, random);
    }
}

// One die thrown against the wall as the cup turns. The dice do not move as
// one: each arrives a little before or after the turn, and the more company
// it has, the more often it clacks against another die on the way.
void addDieInStroke(Samples& out, double stroke, double force, int dice, Random& random)
{
    const double hit = stroke + random.between(-0.01, 0.04);
    const double strength = force * random.between(0.55, 1.0);
    addStrike(out, hit, strength, Body::CupWall, random);
    addStrike(out, hit, 0.4 * strength, Body::Die, random);
    addRebounds(out, hit, strength, random);
    const int clacks = static_cast<int>(random.between(0.0, 1.5 * (dice - 1)));
    for (int i = 0; i < clacks; ++i) {
        // One draw per statement: the order in which arguments are worked
        // out differs between compilers, and the sounds must not.
        const double time = hit + random.between(0.003, 0.06);
        addStrike(out, time, strength * random.between(0.15, 0.5), Body::Die, random);
    }
}

// Between the throws the dice never lie still: they slide and tumble over
// each other and the leather, a quiet rattle of small ticks at random
// moments that grows denser with every die.
void addRattle(Samples& out, int dice, Random& random)
{
    const double ticksPerSecond = 60.0 + 50.0 * dice;
    const double seconds = static_cast<double>(out.size()) / SampleRate;
    for (double time = 0.0; time < seconds; time -= std::log(1.0 - random.uniform()) / ticksPerSecond) {
        const double strength = 0.03 * std::pow(3.5, random.uniform());
        const Body body = random.uniform() < 0.7 ? Body::Die : Body::CupWall;
        addStrike(out, time, strength, body, random);
    }
}

}

Samples makeShake(int dice, int length, Random& random)
{
    Samples out(length, 0.0);
    const double seconds = static_cast<double>(length) / SampleRate;
    addRattle(out, dice, random);
    // The hand pushes harder one way than back, and tires and recovers.
    bool forward = true;
    for (double stroke = 0.005; stroke + StrokeTail < seconds; stroke += random.around(StrokePeriod, 0.25)) {
        const double force = (forward ? 1.0 : 0.8) * random.between(0.8, 1.0);
        for (int die = 0; die < dice; ++die)
            addDieInStroke(out, stroke, force, dice, random);
        forward = !forward;
    }
    finish(out, 0.8, random);
    return out;
}

}
