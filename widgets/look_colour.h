/*
 * Turns look::Rgb channels into an opaque QColor, usable in constant expressions.
 */
#pragma once

#include "look.h"

#include <QColor>

namespace tumblekast {

constexpr QColor toQColor(look::Rgb rgb) { return { rgb.red, rgb.green, rgb.blue }; }

}
