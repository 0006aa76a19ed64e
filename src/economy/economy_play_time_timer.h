#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace orb {

/// Adds up the real time spent in the app, and announces each bracket that the total passes.
class EconomyPlayTimeTimer final : public Component {
public:
    /// Minutes after an m, hours after an h.
    static constexpr std::array playTimeTriggerValues{"m00", "m05", "m10", "m15", "m30", "m45", "m60",
                                                      "m90", "h02", "h03", "h04", "h05", "h07", "h10",
                                                      "h15", "h20", "h30", "h45", "h60", "h80", "h99"};

    Event<const std::string&> PlayTimeTriggerEvent;
    void FirePlayTimeTriggerEvent(const std::string& newTimeTrigger) { PlayTimeTriggerEvent.Raise(newTimeTrigger); }

    void Init(int tPlayTime);
    void StartTimer();
    void PauseTimer();

    int GetTotalPlayTime() const;
    int GetTotalPlayTimeInMinutes() const;
    const std::string& GetLastTimeTrigger() const { return lastTimeTrigger; }

    /// 0 for a text that names no bracket.
    static int GetTimeInSecondsForTriggerValue(std::string_view triggerValue);
    /// The bracket in which that total lies.
    static std::string GetPlayTimeFormatted(int playTimeInSeconds);

    void OnFrame() override;

private:
    static constexpr int frameResetCounter = 60;

    void Accumulate();
    void CheckTrigger();

    int frameCount = 0;
    bool running = false;
    double totalPlayTime = 0;
    double lastTime = 0;
    std::string lastTimeTrigger;
};

}  // namespace orb
