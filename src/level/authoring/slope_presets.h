#pragma once

#include "level/authoring/presets.h"
#include "level/authoring/slope_shape.h"

namespace orb {

/// Turns the scale of a handle into a slope's angle, and back.
class SlopeAngle {
public:
    float angle = 0;

    float GetAngle() const;
    /// Sets the handle's length for this angle, keeping its height.
    void SeteazaUnghiPastrezaInaltimea(float unghi);
    /// Sets the handle's height for this angle, keeping its length.
    void SeteazaUnghiPastreazaLungimea(float unghi);

protected:
    ~SlopeAngle() = default;

    virtual SceneObject& Handle() const = 0;
    virtual SlopeShape Shape() const = 0;
    void SetSize(int axis, float size);
};

/// With one size locked, `angle` decides the other. With both or neither, it follows the handle.
class SlopeLocks : public SlopeAngle {
public:
    bool lockLenght = true;
    bool lockHeight = false;

protected:
    ~SlopeLocks() = default;

    void ApplyLocks();

private:
    std::optional<float> lockedLenght;
    std::optional<float> lockedHeight;
};

/// Where a slope's presets get their first angle.
enum class FirstAngle { FromHandle, FromController };

template <class Controller, FirstAngle kFirstAngle, class Settings = NoSettings>
class SlopePresets : public PresetsOf<Controller, Settings>, public SlopeLocks {
public:
    void SetValues() override {
        if (!this->controller) return;
        if (std::exchange(init, false)) {
            angle = kFirstAngle == FirstAngle::FromHandle ? GetAngle() : this->controller->unghiRampa;
        }
        ApplyLocks();
        this->controller->unghiRampa = angle;
        PresetsOf<Controller, Settings>::SetValues();
    }

    void CopyFrom(Presets& source) override {
        SlopeLocks::operator=(dynamic_cast<const SlopeLocks&>(source));
        init = dynamic_cast<const SlopePresets&>(source).init;
        PresetsOf<Controller, Settings>::CopyFrom(source);
    }

private:
    SceneObject& Handle() const override { return this->Object(); }
    SlopeShape Shape() const override { return Controller::ShapeFor(Handle().LocalScale().x); }

    bool init = true;
};

/// Only shows a ramp's angle.
class PresetsRamp final : public Component, public SlopeAngle {
public:
    void OnAfterEditFrame() override { angle = GetAngle(); }

private:
    SceneObject& Handle() const override { return Object(); }
    SlopeShape Shape() const override { return {SlopeShape::Kind::Corner, 0}; }
};

}  // namespace orb
