#pragma once

#include <vector>

namespace orb {
class RacingLine;
}

namespace orb::drive {

/// How fast to go at each place of a racing line: as the line says, but slower for bends, and braking in good time.
class SpeedPlan {
public:
    static constexpr float kBraking = 7;

    /// `pace` scales the speed wherever no jump depends on it.
    SpeedPlan(const RacingLine& line, float pace);

    float At(float along) const;

private:
    std::vector<float> speeds_;
};

/// How sharply the line turns to the right at that place, seen from above: one over the radius.
float CurvatureAt(const RacingLine& line, float along);

}  // namespace orb::drive
