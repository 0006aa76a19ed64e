#pragma once

#include "foundation/singleton.h"

namespace orb {

/// Picks a frame rate and a quality that suit the device's memory.
class SystemConfig final : public SingletonSceneBehaviour<SystemConfig> {
public:
    static inline int targetFps = 60;

    static void SetTargetFps();

    void OnFirstFrame() override;
};

}  // namespace orb
