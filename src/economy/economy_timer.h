#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace orb {

/// A countdown on the UTC clock. While it is stopped its texts read zero.
class EconomyTimer final : public Component {
public:
    Event<> OnTimerFinished;

    /// Adds one that is set and not yet started; null without an object.
    static EconomyTimer* AddTimer(SceneObject* object, float duration);

    /// It ends a second later than `newTime` from now, so that the whole duration is seen.
    void Init(float newTime);
    void ResetTimer(float newTime);
    void StartTimer();
    void StopTimer() { running = false; }

    /// "2 days", "2h:05m:09s", "5m:09s" or "9s".
    std::string GetTimeRemaining() const;
    /// "1d:3h", "2h:5m" or "0m:09s".
    std::string GetTimeRemainingShortened() const;
    int GetTimeRemainingInSeconds() const { return timeRemainingInSeconds; }

    void OnFrame() override;

private:
    DateTime endDate;
    TimeSpan shown;
    int timeRemainingInSeconds = 0;
    bool running = false;
};

}  // namespace orb
