/*
 * Keeps each handle in place relative to the handle it is placed against. The link is stored on
 * both sides, as a parent and a list of children, and SetPlacementParent keeps the two in step.
 * `displacement` remembers the way from the parent; Refresh compares bounds and rules with those
 * of the last change, then either renews the displacement or moves the handle by it, and snaps
 * last.
 */
#include "level/authoring/remote_control.h"

#include <array>

#include "engine/core/log.h"
#include "foundation/utils/numbers.h"

namespace orb {
namespace {

std::array<AlignmentRule, 3> RulesOf(const Placement& alignment) {
    return {{{0, alignment.alignX}, {1, alignment.alignY}, {2, alignment.alignZ}}};
}

/// A wire is one pixel thin, so it is thickened with shifted copies.
void DrawFatWireCube(std::vector<RemoteControl::WireBox>& outline, const Bounds& box, const Color& color) {
    // One box and four shifts on each of three axes make 13 boxes.
    outline.push_back({box, color});
    for (const Vector3& axis : {kRight, kUp, kForward}) {
        for (const float shift : {0.005f, -0.005f, 0.0005f, -0.0005f}) {
            outline.push_back({{box.center + axis * shift, box.size}, color});
        }
    }
}

}  // namespace

// A quarter turn swaps the x and z rules, and the one whose direction flips is mirrored and its
// offset negated. At 90 an x offset of 2 becomes a z offset of -2; at -90 it becomes a z offset of
// 2.
void Placement::RotateAlignment(const Vector3& toRotate) {
    if (toRotate.y == 90) {
        *this = {alignZ, alignY, Mirrored(alignX), alignZOffset, alignYOffset, -alignXOffset};
    } else if (toRotate.y == -90) {
        *this = {Mirrored(alignZ), alignY, alignX, -alignZOffset, alignYOffset, alignXOffset};
    }
}

Bounds RemoteControl::GetPlacementBounds() const {
    return Bounds{kZero, kOne}.Transformed(Object().LocalToWorld());
}

Bounds RemoteControl::GetPlacementParentBounds() const {
    return placementParent ? placementParent->GetPlacementBounds() : Bounds{};
}

Vector3 RemoteControl::GetPlacementParentPosition() const {
    return placementParent ? placementParent->Object().Position() : kZero;
}

// Without a parent this is the world position, so UpdatePosition then leaves the handle where it
// was.
void RemoteControl::CalculateDisplacement() {
    displacement = Object().Position() - GetPlacementParentPosition();
}

void RemoteControl::CalculateDisplacementExceptAlignment() {
    if (!placementParent) return;
    const Vector3 now = Object().Position() - GetPlacementParentPosition();
    for (const auto& [axis, alignment] : RulesOf(*this)) {
        if (alignment != BoxAlignment::None) displacement[axis] = now[axis];
    }
}

void RemoteControl::UpdatePosition() {
    Object().SetPosition(GetPlacementParentPosition() + displacement);
}

void RemoteControl::SetPosition(const Vector3& newPosition) {
    Object().SetPosition(newPosition);
    CalculateDisplacement();
}

// `par` must not be below this handle: Descendants and ContainsPlacementChildInSubtree recurse
// along these links and would not end on a loop. The lists change only with the parent, so setting
// the same one again adds no second entry.
void RemoteControl::SetPlacementParent(RemoteControl* par) {
    if (par != PlacementParent()) {
        if (placementParent) placementParent->RemovePlacementChild(*this);
        if (par) par->AddPlacementChild(*this);
    }
    placementParent = par;
    if (!par) alignX = alignY = alignZ = BoxAlignment::None;
    CalculateDisplacement();
}

void RemoteControl::PlaceAgainst(RemoteControl& par, const Placement& alignment) {
    SetPlacementParent(&par);
    Placement::operator=(alignment);
    // The snapped place is stored as the displacement, so that the next UpdatePosition returns to
    // it.
    EnforceAlignment(true);
}

void RemoteControl::RemovePlacementChild(const RemoteControl& child) {
    std::erase_if(placementChildren, [&](const auto& entry) { return entry.Get() == &child; });
}

bool RemoteControl::ContainsPlacementChildInSubtree(const RemoteControl& search) const {
    return &search == this || (search.placementParent && ContainsPlacementChildInSubtree(*search.placementParent));
}

void RemoteControl::DetachPlacementChildren() {
    // The list is emptied first, because SetPlacementParent erases from it and would upset a loop
    // over it.
    for (const auto& child : std::exchange(placementChildren, {})) {
        if (child) child->SetPlacementParent(nullptr);
    }
}

std::vector<RemoteControl*> RemoteControl::Descendants() const {
    std::vector<RemoteControl*> all;
    for (const auto& child : placementChildren) {
        if (!child) continue;
        std::ranges::copy(child->Descendants(), std::back_inserter(all));
        all.push_back(child.Get());
    }
    return all;
}

void RemoteControl::HierarchyParenting() {
    if (placementParent) Object().SetParent(&placementParent->Object());
}

void RemoteControl::RotateWithChildren(const Vector3& toRotate) {
    // The subtree is swung round directly: hung from an unevenly scaled handle, a turned one would lose its size.
    const Quaternion before = Object().Rotation();
    // The same turn expressed in world axes, so that `turn * before` equals `before *
    // Euler(toRotate)` and the handles below can share it. This handle's own rules stay, as its
    // parent has not turned.
    const Quaternion turn = before * Euler(toRotate) * Inverse(before);
    const Vector3 pivot = Object().Position();
    Object().SetRotation(turn * before);

    const auto below = Descendants();
    for (RemoteControl* handle : below) {
        SceneObject& object = handle->Object();
        object.SetPosition(pivot + turn * (object.Position() - pivot)).SetRotation(turn * object.Rotation());
        handle->RotateAlignment(toRotate);
    }
    // Displacements wait until the whole subtree has moved. Children are listed before their
    // parents, so in the loop above they would be measured from a parent's old place.
    for (RemoteControl* handle : below) handle->CalculateDisplacement();
    CalculateDisplacement();
}

void RemoteControl::Align(const AlignmentRule& rule, bool affectDisplacement) {
    Vector3 position = rule(GetPlacementBounds(), GetPlacementParentBounds());
    position[rule.axis] += Vector3(alignXOffset, alignYOffset, alignZOffset)[rule.axis];
    Object().SetPosition(position);
    if (affectDisplacement) CalculateDisplacement();
}

// Align reads the bounds anew for each rule, so each axis starts from where the one before left
// the handle.
void RemoteControl::EnforceAlignment(bool affectDisplacement) {
    for (const AlignmentRule& rule : RulesOf(*this)) {
        if (rule.alignment != BoxAlignment::None) Align(rule, affectDisplacement);
    }
}

void RemoteControl::Refresh(bool forced) {
    if (!controller) return Log::Warning("RemoteControl: target object missing: {}", Object().name);
    if (!Object().IsEditing()) return;

    const Bounds parentBounds = GetPlacementParentBounds();
    const bool parentStayed = Utils::AreEqualBounds(parentBounds, oldPlacementParentBounds);
    // Stores the current rules and compares the previous ones. It stands outside the condition
    // below so that the record is renewed on every call.
    const bool sameRules = std::exchange(oldAlignment, *this) == *this;
    if (!forced && parentStayed && sameRules && Utils::AreEqualBounds(GetPlacementBounds(), oldPlacementBounds)) {
        recentUpdated = std::min(recentUpdated + 1, 2);
        return;
    }

    recentUpdated = 0;
    // If the parent stayed, the handle was moved and its new place counts. Otherwise it is carried
    // along: with a displacement of 2, a parent going from 0 to 5 takes it to 7, and a move of its
    // own in the same frame is lost.
    parentStayed ? CalculateDisplacement() : UpdatePosition();
    // The scale comes before snapping, which depends on the size of the box.
    if (manualScale) Object().SetLocalScale(scale);
    // The displacement keeps the place from before the snap.
    EnforceAlignment(false);
    scale = Object().LocalScale();
    oldPlacementParentBounds = parentBounds;
    // Taken after the snap, or the handle's own correction would count as a change next time.
    oldPlacementBounds = GetPlacementBounds();
}

std::vector<RemoteControl::WireBox> RemoteControl::SelectionOutline() const {
    std::vector<WireBox> outline;
    const auto draw = [&](const RemoteControl* handle, const Color& color) {
        if (handle) DrawFatWireCube(outline, handle->GetPlacementBounds(), color);
    };
    // Yellow is the candidate while a parent is being picked, red the present parent; white is the
    // handle itself and green its children.
    pickParent ? draw(pickParentNew.Get(), {1, 1, 0, 1}) : draw(PlacementParent(), {1, 0, 0, 1});
    if (showPlacementBounds) draw(this, kWhite);
    if (showChildrenBounds) {
        for (const auto& child : placementChildren) draw(child.Get(), {0, 1, 0, 1});
    }
    return outline;
}

void RemoteControl::OnEditFrame() {
    controller ? Refresh(false) : Object().DestroyNow();
}

}  // namespace orb
