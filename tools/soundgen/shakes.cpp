#include "recipes.h"
#include "strikes.h"

namespace soundgen {

namespace {

constexpr double StrokePeriod = 0.125;
// A stroke's rattling lasts this long; the last one starts early enough to
// be heard to its end.
constexpr double RattleTime = 0.07;

// One die thrown against the wall: the hit, a smaller knock as it drops
// back, and with company a clack or two against the other dice.
void addDieInStroke(Samples& out, double stroke, int dice, double force, Random& random)
{
    const double hit = stroke + random.between(0.0, 0.025);
    const double strength = force * random.between(0.55, 1.0);
    addStrike(out, hit, strength, Body::CupWall, random);
    addStrike(out, hit, 0.4 * strength, Body::Die, random);
    addStrike(out, hit + random.between(0.02, 0.045), 0.35 * strength, Body::CupWall, random);
    if (dice == 1)
        return;
    const int clacks = static_cast<int>(random.between(0.0, 3.0));
    for (int i = 0; i < clacks; ++i) {
        // One draw per statement: the order in which arguments are worked
        // out differs between compilers, and the sounds must not.
        const double time = hit + random.between(0.005, RattleTime);
        addStrike(out, time, strength * random.between(0.2, 0.5), Body::Die, random);
    }
}

}

Samples makeShake(int dice, int length, Random& random)
{
    Samples out(length, 0.0);
    const double seconds = static_cast<double>(length) / SampleRate;
    // The hand pushes harder one way than back.
    bool forward = true;
    for (double stroke = 0.005; stroke + RattleTime < seconds; stroke += random.around(StrokePeriod, 0.1)) {
        const double force = forward ? 1.0 : 0.7;
        for (int die = 0; die < dice; ++die)
            addDieInStroke(out, stroke, dice, force, random);
        forward = !forward;
    }
    finish(out, 0.8);
    return out;
}

}
