#pragma once

#include "die_faces.h"
#include "vec3.h"

namespace artgen {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// The three-quarter view of a die lying on the table: seen from above and
// from the front right, so that the top face is a foreshortened diamond, the
// face at the lower left is narrow and the one at the lower right broad.
// Pictures are 64 x 64 units, fitted so that the die's outline touches the
// middle of all four edges.
class TableView {
public:
    static constexpr double PictureSize = 64;

    explicit TableView(double rounding);

    Ray rayAt(double x, double y) const;
    // A direction in the die's axes turned into the viewer's: x right, y up,
    // z towards the viewer.
    Vec3 towardsViewer(Vec3 direction) const;
    // Where the ray through a picture point meets the plane of the top face.
    Pip topFacePointAt(double x, double y) const;

private:
    Frame m_camera;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_left = 0;
    double m_top = 0;
};

}
