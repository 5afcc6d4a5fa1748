#pragma once

#include <random>

namespace tumblekast {

// Where new dice faces come from, so that tests can script a game.
class FaceSource {
public:
    virtual ~FaceSource() = default;
    // A face from 1 to 6.
    virtual int NextFace() = 0;
};

// Uniform faces from a generator seeded once, from the clock, when it is made.
class ClockSeededFaces final : public FaceSource {
public:
    ClockSeededFaces();
    int NextFace() override;

private:
    std::mt19937 m_engine;
    std::uniform_int_distribution<int> m_face { 1, 6 };
};

}
