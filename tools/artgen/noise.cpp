/*
 * Deterministic value noise. latticeValue hashes an integer lattice point with 64-bit multiplies
 * and xor-shifts to a value from 0 to 1. valueNoise blends the eight corners of the cell around a
 * point with eased weights. fractalNoise sums four octaves at halving amplitude. Only integer
 * arithmetic feeds the hash, so the results match on every machine.
 */
#include "noise.h"

#include <cstdint>

namespace artgen {

namespace {

double latticeValue(int64_t x, int64_t y, int64_t z)
{
    uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<uint64_t>(z) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    // The low 24 bits divided by their maximum give a value from 0 to 1 inclusive.
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

// Has zero slope at 0 and 1, so the blend shows no creases at cell borders.
double fade(double t) { return t * t * (3 - 2 * t); }

}

double valueNoise(Vec3 p)
{
    const double fx = std::floor(p.x);
    const double fy = std::floor(p.y);
    const double fz = std::floor(p.z);
    const auto ix = static_cast<int64_t>(fx);
    const auto iy = static_cast<int64_t>(fy);
    const auto iz = static_cast<int64_t>(fz);
    const double tx = fade(p.x - fx);
    const double ty = fade(p.y - fy);
    const double tz = fade(p.z - fz);
    auto along = [&](int64_t y, int64_t z) {
        return latticeValue(ix, y, z) + (latticeValue(ix + 1, y, z) - latticeValue(ix, y, z)) * tx;
    };
    auto plane = [&](int64_t z) { return along(iy, z) + (along(iy + 1, z) - along(iy, z)) * ty; };
    return plane(iz) + (plane(iz + 1) - plane(iz)) * tz;
}

double fractalNoise(Vec3 p)
{
    double sum = 0;
    double amplitude = 0.5;
    double total = 0;
    for (int octave = 0; octave < 4; ++octave) {
        sum += valueNoise(p) * amplitude;
        total += amplitude;
        // Stepping by 2.03 plus an offset keeps the octaves' lattice points from coinciding.
        p = p * 2.03 + Vec3 { 17.1, 5.3, 9.7 };
        amplitude *= 0.5;
    }
    // The amplitudes total 0.9375; dividing by that keeps the sum within 0 to 1.
    return sum / total;
}

}
