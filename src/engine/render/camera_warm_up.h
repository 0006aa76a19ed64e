#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace orb {

class SceneCamera;

/// Takes what a camera's first picture would cost out of the frame in which it first shows, with a piece of
/// `SceneCamera::Prepare` a frame, in frames in which something cheap to draw covers the screen, for as long as that
/// lasts. The renderers that the camera is to see must be enabled meanwhile. It never makes a GL context of its own.
class CameraWarmUp final : public Component {
public:
    Ref<SceneCamera> camera;
    /// Whether the screen is covered now, by a full-screen ad for one.
    std::function<bool()> covered;
    /// How long it waits for the screen to be covered, in real seconds.
    double patience = 1;
    /// When the cover goes, or comes too late. It then disables itself.
    Event<> onDone;

    /// Whether the camera was prepared to the end. Enabled again, it waits for a cover once more.
    bool IsDone() const { return done_; }

    void OnEnable() override;
    void OnFrame() override;

private:
    double enabledAt_ = 0;
    bool wasCovered_ = false;
    bool done_ = false;
};

}  // namespace orb
