/*
 * Keeps the tree of objects, in which each parent owns its children and each object its
 * components. Activity and the edit state are inherited: a change walks down the tree, gathers the
 * components it affects and hands them to World::Settle in one go. Moving an object detaches it,
 * links it to the new parent and then takes the same path.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace orb {

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("There is no layer " + std::to_string(layer));
    layer_ = layer;
    return *this;
}

SceneObject& SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active && IsAlive()) RefreshActivity();
    return *this;
}

void SceneObject::RefreshActivity() {
    // The whole tree is gathered before any hook runs, so that every OnCreate can come before any
    // OnEnable.
    std::vector<Component*> affected;
    InheritActivity(affected);
    World::Current().Settle(affected);
}

// Needs a parent, whose own state must be up to date already.
void SceneObject::InheritActivity(std::vector<Component*>& affected) {
    const bool active = active_ && parent_->activeInHierarchy_;
    // Nothing below can change either, so the walk ends here. The edit state counts too: a tree
    // published from an edit scene may stay active throughout, yet its components must be settled.
    if (active == activeInHierarchy_ && editing_ == parent_->editing_) return;
    activeInHierarchy_ = active;
    editing_ = parent_->editing_;
    for (const auto& component : components_) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->InheritActivity(affected);
}

void SceneObject::Destroy() {
    if (editing_) return DestroyNow();
    World::Current().DestroyLater(*this);
}

void SceneObject::DestroyAfter(double delay) {
    World::Current().scheduler.Call(GetHandle(), delay, 0, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    World::Current().DestroyNow(*this);
}

void SceneObject::KeepAcrossScenes() {
    Root().kept_ = true;
}

SceneObject& SceneObject::Root() {
    // Parent() is null just below the scene's top, though parent_ still points to that top. The
    // root is thus the object under the top, never the top itself.
    return Parent() ? parent_->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!IsAlive() || parent == Parent()) return;
    if (parent && !parent->IsAlive()) throw std::logic_error("'" + name + "' cannot be put under a destroyed object");
    // IsUnder also holds for the object itself. Without this check a tree could own itself and
    // drop out of the scene.
    if (parent && parent->IsUnder(*this)) throw std::logic_error("'" + name + "' cannot be put under itself");
    // Null means the top of the scene it is in now, which need not be the open one.
    MoveUnder(parent ? *parent : *Root().parent_, keep);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    // Read while the old parent still counts, since the world pose depends on it.
    const Vector3 position = Position();
    const Vector3 scale = WorldScale();
    const Quaternion rotation = Rotation();
    parent.children_.push_back(Detach());
    parent_ = &parent;
    MarkPoseStale();
    if (keep == Keep::WorldPose) SetWorldPose(position, rotation, scale);
    // Comes after the new link, as activity is inherited through parent_.
    RefreshActivity();
    for (Component* component : GetAll<Component>()) {
        if (component->IsAlive()) component->OnParentChanged(keep);
    }
}

// The caller now owns the object and must put it into a list of children and set parent_ again;
// dropping the result destroys it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

SceneObject& SceneObject::AddChild(std::string childName, const Vector3& localPosition) {
    if (!IsAlive()) throw std::logic_error("'" + childName + "' cannot be added to a destroyed object");
    SceneObject& child = *children_.emplace_back(new SceneObject);
    child.name = std::move(childName);
    child.parent_ = this;
    child.localPosition_ = localPosition;
    // The layer is copied once; a later SetLayer on the parent does not reach the child.
    child.layer_ = layer_;
    // A new child has no components yet, so its state can be set without settling anything.
    child.activeInHierarchy_ = activeInHierarchy_;
    child.editing_ = editing_;
    return child;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

std::vector<SceneObject*> SceneObject::Tree(Search search) {
    std::vector<SceneObject*> objects;
    CollectTree(search, objects);
    return objects;
}

void SceneObject::CollectTree(Search search, std::vector<SceneObject*>& objects) {
    // The starting object is listed even if it does not match the search itself; a child that does
    // not match hides its whole subtree.
    objects.push_back(this);
    for (const auto& child : children_) {
        if (child->IsIn(search)) child->CollectTree(search, objects);
    }
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    // For "Arm/Hand" this finds the child "Arm" and asks it for "Hand". Without a slash, substr
    // takes the whole path as the name.
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // Only the first child of that name is followed, even if a later namesake has the rest of
        // the path.
        return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    SceneObject& parent = *parent_;
    std::unique_ptr<SceneObject> self = Detach();
    // Clamped after Detach, so the object itself no longer counts: of three siblings, index 5
    // becomes 2, the last place.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    parent_ = &parent;
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::Phases phases) {
    if (!IsAlive()) throw std::logic_error("A component cannot be added to the destroyed '" + name + "'");
    // Must be set before Settle, which may run hooks that call Object().
    component->object_ = this;
    component->phases_ = phases;
    World::Current().Settle({components_.emplace_back(std::move(component)).get()});
}

void SceneObject::Notify(const std::function<void(Component&)>& hook) {
    // A hook may add or remove components. Contacts notify thousands of times a second, so the list is made at once.
    std::vector<Component*> components;
    components.reserve(components_.size());
    for (const auto& component : components_) components.push_back(component.get());
    for (Component* component : components) {
        // Skips those that an earlier hook destroyed. Their pointers can still be read, as a
        // component's memory lasts until the end of the frame.
        if (component->created_ && !component->dying_) World::RunHook(*component, hook);
    }
}

}  // namespace orb
