/*
 * Draws uniform die faces from 1 to 6 from a Mersenne Twister seeded by the clock.
 */
#include "face_source.h"

#include <chrono>

namespace tumblekast {

ClockSeededFaces::ClockSeededFaces()
    : m_engine(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

int ClockSeededFaces::NextFace()
{
    return m_face(m_engine);
}

}
