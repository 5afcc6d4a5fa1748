#pragma once

#include "vec3.h"

namespace artgen {

// The felt of the dice table; every dice picture is laid on it.
constexpr Vec3 TableGreen { 0, 128, 0 };

}
