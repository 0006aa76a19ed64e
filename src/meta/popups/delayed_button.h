#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// The place of a button that appears only after the offer beside it has had its moment.
class DelayedButton final : public Component {
public:
    Ref<SceneObject> button;

    /// Leaves it be if it is shown or on its way.
    void ShowAfter(float seconds) {
        if (!wait.IsRunning()) wait = CallAfter(seconds, [this] { button->SetActive(true); });
    }
    /// Also calls off a `ShowAfter`, as closing its screen does.
    void Hide() {
        wait.Stop();
        button->SetActive(false);
    }

    void OnDisable() override { Hide(); }

private:
    DelayedCall wait;
};

}  // namespace orb
