#include "foundation/scene/lifetime_rules.h"

#include "engine/scene/scene.h"
#include "foundation/utils/text.h"

namespace orb {

void EditorTemporary::DestroyIfNotEditor() {
    if (!Object().IsEditing()) Object().Destroy();
}

void EditorTemporary::OnFirstFrame() {
    if (!lateDestroy) DestroyIfNotEditor();
}

void EditorTemporary::OnFrame() {
    if (lateDestroy) DestroyIfNotEditor();
}

void Indestructible::OnFirstFrame() {
    const std::string keptName = Utils::RemoveAll(Object().name, suffix) + suffix;
    if (const SceneObject* kept = Scene::Find(keptName); kept && kept != &Object()) {
        Object().Destroy();
        return;
    }
    Object().KeepAcrossScenes();
    Object().name = keptName;
}

// The stand-in name hides this object from its own search, and a doomed one from the searches of later copies.
void OnlyOne::OnCreate() {
    const std::string name = std::exchange(Object().name, "tmp");
    if (Scene::Find(name)) {
        Object().Destroy();
    } else {
        Object().name = name;
    }
}

void HideInGame::OnCreate() {
    Object().SetActive(false);
}

}  // namespace orb
