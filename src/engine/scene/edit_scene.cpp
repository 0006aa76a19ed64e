/*
 * Puts its own top object in the world's openTop while it lives, so that new objects land there,
 * and restores the outer one on closing.
 */
#include "engine/scene/edit_scene.h"

#include "engine/scene/world.h"

namespace orb {

EditScene::EditScene() : top_(World::MakeTop(true)), outerTop_(std::exchange(World::Current().openTop, top_.get())) {}

EditScene::~EditScene() {
    World::Current().openTop = outerTop_;
    // Published trees must leave before the loop below, which destroys all that is still under the
    // top.
    for (const auto& [root, parent] : published_) {
        if (root && parent) root->MoveUnder(*parent, Keep::LocalPose);
    }
    while (top_->ChildCount() > 0) top_->Child(0).DestroyNow();
}

void EditScene::RunFrame() {
    RunHook(&Component::OnEditFrame);
    RunHook(&Component::OnAfterEditFrame);
}

void EditScene::Publish(SceneObject& root, SceneObject* parent) {
    published_.emplace_back(root, parent ? parent : outerTop_);
}

void EditScene::RunHook(void (Component::*hook)()) {
    for (Component* component : top_->GetAllInTree<Component>()) {
        // An earlier hook may have destroyed a component that is still in the list.
        if (component->IsAlive() && component->IsEnabled()) World::RunHook(*component, hook);
    }
}

}  // namespace orb
