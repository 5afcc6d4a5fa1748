/*
 * Brings the game's look colours into artgen's Vec3, keeping channels in 0 to 255, and converts
 * them back to QRgb.
 */
#pragma once

#include "look.h"
#include "vec3.h"

#include <QRgb>

namespace artgen {

constexpr Vec3 toVec3(tumblekast::look::Rgb rgb) { return { double(rgb.red), double(rgb.green), double(rgb.blue) }; }

constexpr Vec3 TableGreen = toVec3(tumblekast::look::TableGreen);
constexpr Vec3 PlatePeach = toVec3(tumblekast::look::PlatePeach);

constexpr QRgb toQRgb(Vec3 colour) { return qRgb(int(colour.x), int(colour.y), int(colour.z)); }

}
