#pragma once

#include "engine/scene/time.h"

namespace orb {

/// What analytics wants to know of one run.
class LevelStatus {
public:
    int HelpCount() const { return helpCount; }
    void UseHelp() { ++helpCount; }
    TimeSpan DurationFromStartLevel() const { return Time::Local() - startTime; }
    int WholeSeconds() const { return static_cast<int>(DurationFromStartLevel().TotalSeconds()); }

private:
    int helpCount = 0;
    DateTime startTime = Time::Local();
};

}  // namespace orb
