#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace orb {

/// The trace of one run: the ball at every physics step, and every drag.
struct RecordedRun {
    struct Step {
        Vector3 position;
        Quaternion rotation;
        Vector3 velocity;
        Vector3 angularVelocity;
    };
    struct Drag {
        int frame = 0;  ///< The step in which the finger landed.
        Vector3 start;  ///< In fractions of the screen.
        Vector3 end;
        float duration = 0;
    };

    std::vector<Step> steps;
    std::vector<Drag> drags;

    /// One line of XML, with every real number to five decimals.
    std::string ToXml() const;
    /// Throws `FormatError` for a document that is malformed or holds no step.
    static RecordedRun FromXml(std::string_view text);
};

}  // namespace orb
