#pragma once

#include "engine/ui/rect_transform.h"

namespace orb::kit {

/// A small endless movement about the middle of its rect, in real time.
class IdleMotion : public UiComponent {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    /// Takes the pose from what it was `before` to what it is `now`, both in seconds of running.
    virtual void Move(double before, double now) = 0;

private:
    double age = 0;
};

/// Breathes, to say "press me". It only shrinks, so that it stays sharp and within its place.
class PulseMotion final : public IdleMotion {
    void Move(double before, double now) override;
};

/// Floats up and down around wherever it is put.
class BobMotion final : public IdleMotion {
    void Move(double before, double now) override;
};

/// Rattles now and then, as a present does.
class WiggleMotion final : public IdleMotion {
    void Move(double before, double now) override;
};

class TurnMotion final : public IdleMotion {
public:
    float degreesPerSecond = 0;

private:
    void Move(double before, double now) override;
};

}  // namespace orb::kit
