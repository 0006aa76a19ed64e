#pragma once

#include "engine/scene/template.h"
#include "level/authoring/controller_generic.h"

namespace orb {

/// A piece that marks a place for another piece. It goes when that one's handle does, and is not converted: its owner
/// reads it and removes it.
template <class Controller>
class Marker : public Controller {
public:
    Ref<RemoteControl> platformRC;  ///< The owner's handle.

    void OnEditFrame() override { platformRC ? Controller::OnEditFrame() : this->Object().DestroyNow(); }

protected:
    void EquipHandle(RemoteControl& handle) override { handle.destroyable = handle.duplicable = false; }
    void PrepareForGame() override {}
};

/// A new marker with a handle, at the pose of its owner's.
template <class MarkerController>
MarkerController& CreateMarker(const Template& recipe, RemoteControl& owner) {
    SceneObject& object = recipe.Instantiate(owner.Object().Position(), owner.Object().Rotation());
    auto& marker = object.Require<MarkerController>();
    marker.platformRC = owner;
    marker.SetupRemoteControl();
    return marker;
}

}  // namespace orb
