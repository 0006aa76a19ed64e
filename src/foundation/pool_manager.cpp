/*
 * Keeps a list of copies for each template and tells the free ones by their inactive state alone,
 * so freeing a copy means just switching it off. A request searches the list from its start and
 * adds a new copy only when none is free. Searches go through `CopiesOf`, which first drops
 * references to objects that are gone.
 */
#include "foundation/pool_manager.h"

namespace orb {
namespace {

constexpr Vector3 kOutOfSight{1000, 1000, 100};

SceneObject& Reuse(SceneObject& copy, const Vector3& position, const Quaternion& rotation, SceneObject* parent) {
    copy.SetPosition(position).SetRotation(rotation);
    if (parent) copy.SetParent(parent);
    return copy.SetActive(true);
}

Routine DeactivateAfter(Ref<SceneObject> object, float time) {
    if (time != 0) co_await Seconds{time};
    // The copy may have been destroyed during the wait.
    if (object) object->SetActive(false);
}

}  // namespace

SceneObject& PoolManager::InitObject(const TemplatePtr& source, const Vector3& position, const Quaternion& rotation,
                                     SceneObject* parent) {
    if (SceneObject* free = FindFree(source)) return Reuse(*free, position, rotation, parent);
    SceneObject& copy = source->Instantiate(position, rotation, parent);
    // This also creates the list on first use, after which `InitFirst` refuses the template.
    pool[source].emplace_back(copy);
    return copy;
}

SceneObject& PoolManager::InitObjectBall(const TemplatePtr& source, const Vector3& position, SceneObject* parent) {
    if (SceneObject* free = FindFree(source)) return Reuse(*free, position, free->Rotation(), parent);
    SceneObject* copy = nullptr;
    Scene::Build([&] { copy = &source->Instantiate(parent).SetPosition(position); });
    pool[source].emplace_back(copy);
    return *copy;
}

void PoolManager::InitFirst(const TemplatePtr& source, int amount, SceneObject* parent) {
    // An existing list counts even when it is empty, as `OnDes` leaves it. The check comes before
    // any copy is made.
    if (!pool.try_emplace(source).second) throw std::invalid_argument("\"" + source->name + "\" is pooled already");
    for (int i = 0; i < amount; ++i) {
        pool[source].emplace_back(source->Instantiate(kOutOfSight, {}, parent).SetActive(false));
    }
}

void PoolManager::DestroyObject(SceneObject& object, float time) {
    StartRoutine(DeactivateAfter(object, time));
}

void PoolManager::DestroyAllSceneObject(const TemplatePtr& source) {
    for (const Ref<SceneObject>& copy : CopiesOf(source)) {
        // Dead references were dropped beforehand; this check covers a copy that goes while the
        // loop runs.
        if (copy) copy->SetActive(false);
    }
}

void PoolManager::OnDes(const TemplatePtr& source) {
    for (const Ref<SceneObject>& copy : CopiesOf(source)) copy->Destroy();
    // They live until the end of the frame, and must not be handed out meanwhile.
    if (pool.contains(source)) pool[source].clear();
}

// Returns the list by value, so that a caller's loop stays valid if switching or destroying a copy
// changes the pool.
std::vector<Ref<SceneObject>> PoolManager::CopiesOf(const TemplatePtr& source) {
    const auto entry = pool.find(source);
    if (entry == pool.end()) return {};
    std::erase_if(entry->second, [](const Ref<SceneObject>& copy) { return !copy; });
    return entry->second;
}

SceneObject* PoolManager::FindFree(const TemplatePtr& source) {
    for (const Ref<SceneObject>& copy : CopiesOf(source)) {
        if (!copy->IsActiveInHierarchy()) return copy.Get();
    }
    return nullptr;
}

}  // namespace orb
