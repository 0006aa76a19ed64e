#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

/// A turntable: turns its object about the vertical, from wherever it faces when it is switched on.
class Rotate final : public Component {
public:
    bool ball = false;
    int rotaBall = 100;  ///< Degrees a second, for a ball.
    int rotaskyBox = 2;  ///< For anything else.

    void OnEnable() override;
    void OnFrame() override;

private:
    Vector3 angle;
};

}  // namespace orb
