#include "recipes.h"
#include "strikes.h"

#include <cmath>

namespace soundgen {

namespace {

// The first die touches the table as the sound starts.
constexpr double FirstLanding = 0.012;
// Bounces closer together than this blur into the die coming to rest.
constexpr double ShortestBounce = 0.011;
// The last bounce leaves this much time for its ringing to die away.
constexpr double SettleTime = 0.08;

void addKnock(Samples& out, double time, double strength, Random& random)
{
    addStrike(out, time, strength, Body::Die, random);
    // Soft taps hardly move the table, so their thump fades faster than their clack.
    addStrike(out, time, std::pow(strength, 1.5), Body::Tabletop, random);
}

// A die falls with less speed after every bounce, so the time in the air
// shrinks by a constant factor and the knocks come faster until they run
// together at `restTime`. They also grow fainter, if more slowly, since the
// die tumbles over its edges as well as bouncing.
void addBounces(Samples& out, double landing, double restTime, double strength, Random& random)
{
    const double restitution = random.between(0.70, 0.78);
    double gap = (restTime - landing) * (1.0 - restitution);
    double time = landing;
    while (gap > ShortestBounce && time < restTime) {
        addKnock(out, time, strength, random);
        time += random.around(gap, 0.12);
        gap *= restitution;
        strength *= random.around(std::pow(restitution, 0.8), 0.1);
    }
    // The die rocks once on its face before it lies still.
    addKnock(out, time + ShortestBounce, strength * 0.5, random);
}

// Dice that fly out together run into each other, mostly early while they
// are still fast.
void addCollisions(Samples& out, int dice, double seconds, Random& random)
{
    const int collisions = 2 * (dice - 1);
    for (int i = 0; i < collisions; ++i) {
        const double early = random.uniform();
        const double time = FirstLanding + early * early * 0.5 * seconds;
        addStrike(out, time, random.between(0.15, 0.5), Body::Die, random);
    }
}

}

Samples makeRoll(int dice, int length, Random& random)
{
    Samples out(length, 0.0);
    const double seconds = static_cast<double>(length) / SampleRate;
    // More dice leave the cup over a longer moment.
    const double landingSpread = 0.04 + 0.025 * dice;
    for (int die = 0; die < dice; ++die) {
        const bool first = die == 0;
        const double landing = FirstLanding + (first ? 0.0 : random.between(0.0, landingSpread));
        // The first die runs the whole length; the others come to rest at
        // different times, so that their knocks fill the run.
        const double latestRest = seconds - SettleTime;
        const double restTime = first ? latestRest : random.between(landing + 0.5 * (latestRest - landing), latestRest);
        addBounces(out, landing, restTime, first ? 1.0 : random.between(0.6, 0.95), random);
    }
    addCollisions(out, dice, seconds, random);
    finish(out, 0.85, random);
    return out;
}

}
