#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "foundation/singleton.h"

namespace orb {

/// Recycles copies of templates: one that is not active in the hierarchy is free, and is handed out again.
class PoolManager final : public Singleton<PoolManager> {
public:
    using TemplatePtr = std::shared_ptr<const Template>;

    /// The oldest free copy, or else a new one, active at that pose. With no parent a reused copy keeps its own.
    SceneObject& InitObject(const TemplatePtr& source, const Vector3& position, const Quaternion& rotation,
                            SceneObject* parent = nullptr);
    /// The same, but a reused copy keeps its rotation and a new one has the template's.
    SceneObject& InitObjectBall(const TemplatePtr& source, const Vector3& position, SceneObject* parent = nullptr);
    /// Makes free copies ahead of need. Throws for a template that was used before.
    void InitFirst(const TemplatePtr& source, int amount, SceneObject* parent = nullptr);

    /// Frees a copy after some game time; at once for 0.
    void DestroyObject(SceneObject& object, float time);
    /// Frees every copy.
    void DestroyAllSceneObject(const TemplatePtr& source);
    /// Destroys every copy for good.
    void OnDes(const TemplatePtr& source);

private:
    std::vector<Ref<SceneObject>> CopiesOf(const TemplatePtr& source);
    SceneObject* FindFree(const TemplatePtr& source);

    std::map<TemplatePtr, std::vector<Ref<SceneObject>>> pool;
};

}  // namespace orb
