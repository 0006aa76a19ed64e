#pragma once

#include "engine/scene/component.h"

namespace orb {

/// Reports each time that its object, the loading overlay, comes and goes.
class LoadingScreen final : public Component {
public:
    /// Nothing is reported until the first level has been shown and this is set.
    static inline bool canPushTracking = false;

    void OnEnable() override { Report(true); }
    void OnDisable() override { Report(false); }

private:
    static void Report(bool isStart);
};

}  // namespace orb
