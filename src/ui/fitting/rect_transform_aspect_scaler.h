#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"

namespace orb {

/// Scales its object by the shape of the screen.
class RectTransformAspectScaler final : public Component {
public:
    float aspectFrom = 1.333333f, aspectTo = 1.777777f;
    float scaleFrom = 1, scaleTo = 1.12f;
    bool doScale = true;  ///< Scale in the next frame.
    bool destroyAfter = true;

    /// Goes on in a straight line beyond the two aspects.
    static float GetScaleForAspectRatio(float scaleFrom_, float scaleTo_, float aspectFrom_, float aspectTo_) {
        return scaleFrom_ + (scaleTo_ - scaleFrom_) * (Screen::Aspect() - aspectFrom_) / (aspectTo_ - aspectFrom_);
    }

    void UpdateScaleForAspectRatio() {
        Object().SetLocalScale(kOne * GetScaleForAspectRatio(scaleFrom, scaleTo, aspectFrom, aspectTo));
    }

    void OnFrame() override {
        if (!std::exchange(doScale, false)) return;
        UpdateScaleForAspectRatio();
        if (destroyAfter) Destroy();
    }
};

}  // namespace orb
