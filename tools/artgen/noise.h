#pragma once

#include "vec3.h"

namespace artgen {

// Smooth value noise from an integer hash, so that textures are the same on
// every machine; `fractalNoise` adds four octaves. Both return 0 to 1.
double valueNoise(Vec3 p);
double fractalNoise(Vec3 p);

}
