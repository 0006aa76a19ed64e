#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace orb {

/// The tuning of the ball's steering and of the follow camera. Both read it at every use, so a change acts at once.
/// The component sets the values of play on its first frame and stores them when the app goes to the background.
class ConfigParams final : public Component {
public:
    static inline float camDistance = 4;
    static inline float camAngleVertical = 22;

    static inline float ballMass = 5;
    static inline float ballDrag = 0.2f;
    static inline float touchSensitivity = 1.5f;
    static inline float forcePower = 3;
    static inline float forcePowerAir = 3;
    static inline float torquePowerAir = 1;
    static inline float forcePowerSlippery = 0.25f;
    static inline float torquePowerSlippery = 1.5f;

    // Stored with the rest, but they steer nothing.
    static inline float torquePower = 1;
    static inline float gesturePower = 1;
    static inline bool applyTorque = false;
    static inline bool applyForce = true;
    static inline bool applyGesturePower = false;
    static inline float gravity = -9.81f;

    static void SaveValues();

    /// Rows for a developer's tuning panel; call them every frame.
    static void FloatControls(float x, float y, std::string_view label, float currentValue, float step, float& target);
    static void BoolControls(float x, float y, std::string_view label, bool currentValue, bool& target);

    void OnFirstFrame() override;
    void OnBackground(bool inBackground) override;
};

}  // namespace orb
