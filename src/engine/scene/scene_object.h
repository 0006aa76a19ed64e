#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/layers.h"

namespace orb {

/// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search also goes through inactive objects.
enum class Search { Active, All };

class SceneObject;

/// Hears that an object's pose in the world may be about to change. It hears it once, and again only after something
/// has read the pose, so one that reads the pose whenever it hears this hears of every change.
class PoseWatcher {
public:
    virtual void OnPoseChanging(SceneObject& object) = 0;

protected:
    ~PoseWatcher() = default;
};

/// A named node of the scene's tree with a pose. It owns its children and its components.
///
/// Make one with Scene::Create, AddChild or Template::Instantiate, and hold on to it with a Ref.
class SceneObject final : public Tracked {
public:
    ~SceneObject();

    std::string name;
    std::string tag;
    /// Promises that it stays where it is, so that it may be drawn in a batch.
    bool isStatic = false;

    int Layer() const { return layer_; }
    SceneObject& SetLayer(int layer);

    // Life

    /// Its own switch.
    bool IsActive() const { return active_; }
    /// Its own switch and those of all its parents.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    SceneObject& SetActive(bool active);
    bool IsEditing() const { return editing_; }

    /// Destroys it and everything under it at the end of the frame (at once in an edit scene).
    void Destroy();
    void DestroyAfter(double delay);
    /// Destroys it at once. Its memory lasts until the end of the frame, so its own components may call this.
    void DestroyNow();
    /// Lets the tree that it is in outlive scene loads.
    void KeepAcrossScenes();

    // The tree

    SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    SceneObject& Root();
    /// Null moves it to the top of its scene. It becomes the last child.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    /// A new object on this one's layer.
    SceneObject& AddChild(std::string childName, const Vector3& localPosition = kZero);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    /// This object and all under it, parents before children.
    std::vector<SceneObject*> Tree(Search search = Search::Active);
    /// A direct child, active or not; "a/b" names a grandchild.
    SceneObject* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::PhasesOf<T>());
        return added;
    }
    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = ComponentCast<T>(component.get())) return match;
        }
        return nullptr;
    }
    /// The first enabled one.
    template <class T>
    T* GetEnabled() const {
        for (const auto& component : components_) {
            if (T* match = component->IsEnabled() ? ComponentCast<T>(component.get()) : nullptr) return match;
        }
        return nullptr;
    }
    /// The first T, where the content promises one: its absence throws, as an empty Ref does.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (T* match = ComponentCast<T>(component.get())) matches.push_back(match);
        }
        return matches;
    }
    /// Looks on this object, then upwards.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParents<T>();
    }
    /// Looks on this object, then under it.
    template <class T>
    T* GetInTree(Search search = Search::Active) const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children_.size(); ++i) {
            if (children_[i]->IsIn(search)) match = children_[i]->GetInTree<T>(search);
        }
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInTree(Search search = Search::Active) {
        std::vector<T*> matches;
        for (const SceneObject* object : Tree(search)) {
            for (T* match : object->GetAll<T>()) matches.push_back(match);
        }
        return matches;
    }
    /// Calls a hook on every created component, logging exceptions. Any of them may add or destroy things.
    void Notify(const std::function<void(Component&)>& hook);

    // The pose, relative to the parent

    const Vector3& LocalPosition() const { return localPosition_; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    const Vector3& LocalScale() const { return localScale_; }
    SceneObject& SetLocalPosition(const Vector3& position);
    SceneObject& SetLocalRotation(const Quaternion& rotation);
    SceneObject& SetLocalScale(const Vector3& scale);

    // The pose in the world

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    /// Exact unless it is turned under an unevenly scaled parent.
    Vector3 WorldScale() const;
    SceneObject& SetPosition(const Vector3& position);
    SceneObject& SetRotation(const Quaternion& rotation);
    SceneObject& LookAt(const Vector3& point, const Vector3& up = kUp);
    /// Turns it about its own axes.
    SceneObject& Rotate(const Quaternion& turn) { return SetLocalRotation(Normalized(localRotation_ * turn)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    const Matrix4& LocalToWorld() const {
        if (poseIsStale_) RefreshPose();
        return localToWorld_;
    }
    Vector3 TransformPoint(const Vector3& local) const { return orb::TransformPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(const Vector3& world) const;
    /// Differs from an earlier reading when the pose in the world may have changed since.
    uint32_t PoseVersion() const {
        if (poseIsStale_) RefreshPose();
        return poseVersion_;
    }
    /// One at a time; null for none. It must stop watching before it goes.
    void SetPoseWatcher(PoseWatcher* watcher) { poseWatcher_ = watcher; }

private:
    friend class EditScene;
    friend class World;

    SceneObject() = default;

    bool IsIn(Search search) const { return active_ || search == Search::All; }
    void Attach(std::unique_ptr<Component> component, Component::Phases phases);
    void CollectTree(Search search, std::vector<SceneObject*>& objects);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, Keep keep);
    void RefreshActivity();
    void InheritActivity(std::vector<Component*>& affected);
    void MarkPoseStale();
    void RefreshPose() const;
    void SetWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    SceneObject* parent_ = nullptr;  ///< At the top of a scene this is the scene's own hidden object.
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = kOne;
    mutable Matrix4 localToWorld_;
    mutable Quaternion rotation_;
    mutable uint32_t poseVersion_ = 0;
    mutable bool poseIsStale_ = true;  ///< When set, it is set on everything below too.
    PoseWatcher* poseWatcher_ = nullptr;

    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool editing_ = false;
    bool kept_ = false;
    bool dying_ = false;
};

}  // namespace orb
