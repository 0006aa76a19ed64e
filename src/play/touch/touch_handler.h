#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "foundation/utils/touch.h"

namespace orb {

/// One sample of the first finger. Times are game time.
struct TouchDetails {
    Vector2 point;
    float time = 0;
    Vector2 startPoint;
    float startTime = 0;
    Utils::TouchState phase = Utils::TouchState::touchNone;
};

/// Turns fingers into the touch events of `EventManager`; the left mouse button is one finger and the right is two.
/// It sits on the object "MainManager", and menus switch it off.
class TouchHandler final : public Component {
public:
    static TouchHandler* GetInstance();
    /// Real seconds since the last input.
    static float GetIdleTime();

    float tapTimeLimit = 0.4f;
    float tapMagnitudeLimit = 10;

    std::deque<TouchDetails> lastTouches;  ///< Oldest first.
    bool isScreenTouched = false;
    bool shortTapPossible = false;  ///< The finger that is down has neither lingered nor strayed.

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static inline double idleSince = 0;

    void Sample();
    void TranslateMouse();
    void TranslateOneFinger(const TouchRecord& touch);
    void TranslateTwoFingers(const TouchRecord& first, const TouchRecord& second);
    void EndGesture();
    bool IsStillATap() const;

    int handeledTouches = 0;  ///< The fingers of the gesture under way.
    Vector3 previousTouchPosition;
    float previousTouchDistance = 0;
};

}  // namespace orb
