#pragma once

#include "die_faces.h"
#include "layer.h"

#include <vector>

namespace artgen {

// The die showing `face` as it lies on the table, rendered at eight samples a
// pixel across a 64 x 64 square whose edges its outline touches; transparent
// around the die. Rendered once per face and kept.
const Layer& tableDie(int face);

// The pips of the top face where the table view puts them, in face
// coordinates, so that dice seen from elsewhere carry the same faces.
std::vector<Pip> topFacePips(int face);

}
