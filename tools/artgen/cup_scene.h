#pragma once

#include "layer.h"

namespace artgen {

// The roll button's illustration: a leather dice cup lying on its side on a
// warmly lit table, its green-lined mouth towards the lower left, small dice
// tumbling out. Opaque, `width` x `height` pixels, each the average of
// `samplesAcross` x `samplesAcross` rays.
Layer renderCupScene(int width, int height, int samplesAcross);

}
