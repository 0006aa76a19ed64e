/*
 * Fills the shared tuning values at the start, stores them when the app goes to the background or
 * a panel button is pressed, and draws the panel's rows. The values are static, so all readers see
 * one set. A row is given the current value and writes its result to the target on every call,
 * pressed or not.
 */
#include "play/config_params.h"

#include <fmt/core.h>

#include "engine/ui/immediate_gui.h"
#include "foundation/user_prefs.h"

namespace orb {

void ConfigParams::OnFirstFrame() {
    ballMass = 5;
    ballDrag = 0.1f;
    forcePower = 3.5f;
    forcePowerAir = 0.4f;
    torquePowerAir = 0.3f;
    camDistance = 4;
    camAngleVertical = 20;
    gravity = -9.81f;

    // Only these five are read back from storage, each with its present value as the default; the
    // eight above start from the same figures in every session.
    torquePower = UserPrefs::getFloat("torquePower", torquePower);
    gesturePower = UserPrefs::getFloat("gesturePower", gesturePower);
    applyTorque = UserPrefs::getBool("applyTorque", applyTorque);
    applyForce = UserPrefs::getBool("applyForce", applyForce);
    applyGesturePower = UserPrefs::getBool("applyGesturePower", applyGesturePower);
}

void ConfigParams::OnBackground(bool inBackground) {
    if (inBackground) SaveValues();
}

void ConfigParams::SaveValues() {
    UserPrefs::setFloat("ballMass", ballMass);
    UserPrefs::setFloat("camDistance", camDistance);
    UserPrefs::setFloat("camAngleVertical", camAngleVertical);
    UserPrefs::setFloat("forcePower", forcePower);
    UserPrefs::setFloat("torquePower", torquePower);
    UserPrefs::setFloat("forcePowerAir", forcePowerAir);
    UserPrefs::setFloat("torquePowerAir", torquePowerAir);
    UserPrefs::setFloat("gesturePower", gesturePower);
    UserPrefs::setBool("applyTorque", applyTorque);
    UserPrefs::setBool("applyForce", applyForce);
    UserPrefs::setBool("applyGesturePower", applyGesturePower);
    UserPrefs::setFloat("gravity", gravity);
    UserPrefs::setFloat("ballDrag", ballDrag);
}

void ConfigParams::FloatControls(float x, float y, std::string_view label, float currentValue, float step,
                                 float& target) {
    ImmediateGui::Label({x, y, 100, 40}, label, Alignment::Right);
    const bool lower = ImmediateGui::Button({x + 100, y, 40, 40}, "-");
    ImmediateGui::Label({x + 140, y, 60, 40}, fmt::format("{:.2f}", currentValue), Alignment::Center);
    const bool raise = ImmediateGui::Button({x + 200, y, 40, 40}, "+");
    if (lower || raise) SaveValues();
    // The bools count as 1 or 0: from 4 with a step of 0.5, plus gives 4.5, minus gives 3.5, and
    // both or neither leave 4.
    target = currentValue + step * (raise - lower);
}

void ConfigParams::BoolControls(float x, float y, std::string_view label, bool currentValue, bool& target) {
    const bool flip =
        ImmediateGui::Button({x, y, 180, 20}, fmt::format("{}{}", label, currentValue ? "True" : "False"));
    if (flip) SaveValues();
    // Unequal means flipped: true with a press gives false, and without one stays true.
    target = currentValue != flip;
}

}  // namespace orb
