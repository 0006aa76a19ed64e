#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// A scene in which things are put together without being played.
///
/// While one is open, `Scene` makes and finds objects here. Their components get only the edit hooks, so nothing
/// collides, sounds or is drawn. Whatever is still here when it closes is destroyed.
class EditScene {
public:
    EditScene();
    ~EditScene();
    EditScene(const EditScene&) = delete;
    EditScene& operator=(const EditScene&) = delete;

    /// OnEditFrame, then OnAfterEditFrame, on the enabled components of active objects, in tree order.
    void RunFrame();
    /// Moves a finished tree to the scene that was open before this one, under `parent` or at its top. It comes to
    /// life when this closes.
    void Publish(SceneObject& root, SceneObject* parent = nullptr);

private:
    void RunHook(void (Component::*hook)());

    std::unique_ptr<SceneObject> top_;
    SceneObject* outerTop_;
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> published_;
};

}  // namespace orb
