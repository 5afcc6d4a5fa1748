#pragma once

#include "die_faces.h"
#include "layer.h"

#include <vector>

namespace artgen {

// The die showing `face` as it lies on the table, rendered at eight samples a
// pixel across a square of 64 x 64 pixels times `scale`, whose edges its
// outline touches; transparent around the die.
Layer renderTableDie(int face, int scale);
// The die rendered for a 64 x 64 square, once per face and kept: small
// pictures of dice draw it shrunk at every scale.
const Layer& tableDie(int face);

// The pips of the top face where the table view puts them, in face
// coordinates, so that dice seen from elsewhere carry the same faces.
std::vector<Pip> topFacePips(int face);

}
