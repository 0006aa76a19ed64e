#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// A carrier: the ball is its child for as long as the two touch. Something else moves it; its scale must be even.
class Platform_Moving final : public Component {
public:
    void OnCreate() override;
    void OnContactBegin(const Collision& collision) override;
    void OnContactEnd(const Collision& collision) override;
    // The ball must not be hidden or destroyed along with the map.
    void OnDisable() override { LetGo(); }
    void OnDestroy() override { LetGo(); }

private:
    void LetGo();

    Ref<SceneObject> rider;
};

}  // namespace orb
