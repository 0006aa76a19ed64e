#pragma once

#include "engine/core/ref.h"

namespace orb {

/// A service of the engine, such as physics or sound. `Engine::Get<T>()` makes it on first use, and from then on it
/// takes part in the frame. Systems run in the order in which they were made, and end in the opposite order once
/// every object is gone.
class System : public Tracked {
public:
    virtual ~System() = default;

    // A frame, in order. In the background only OnInput and OnDraw come.

    virtual void OnInput() {}
    /// Completions of loads and requests are delivered here, before the first-frame hooks.
    virtual void OnFrameBegin() {}
    /// Before the components' step hooks.
    virtual void OnBeforeStep() {}
    /// After them.
    virtual void OnStep() {}
    /// Every frame, whether a step ran or not.
    virtual void OnAfterSteps() {}
    /// Before the components' frame hooks.
    virtual void OnUiInput() {}
    /// After routines and delayed calls.
    virtual void OnTween() {}
    /// Before the components' after-frame hooks.
    virtual void OnAnimate() {}
    /// Every frame, drawn or not, once all has moved: layout, particles, sound.
    virtual void OnBeforeDraw() {}
    /// Only while the engine is drawing.
    virtual void OnDraw() {}

    // After the components have heard of it

    virtual void OnBackground(bool /*inBackground*/) {}
    virtual void OnQuit() {}
};

}  // namespace orb
