/*
 * Covers a block's top with staggered rows of bumps and keeps them under a holder object of their
 * own. Refresh compares the present layout with the last one built, Places turns a layout into
 * local positions, and SetBumps makes the objects match that list. The holder must exist before a
 * bump is created, since bumps are instantiated under it.
 */
#include "level/authoring/bumpy_surface.h"

#include "engine/core/random.h"
#include "level/elements/self_removing.h"

namespace orb {

std::vector<Vector3> BumpySurface::Layout::Places() const {
    std::vector<Vector3> places;
    if (!Fits()) return places;
    // The factor is the sine of 60 degrees, so neighbours in adjacent rows are as far apart as
    // neighbours in one row.
    const float rowStep = distance * 0.8660254f;
    const Vector3 reach = (surface - size) / 2.0f;
    const int rows = static_cast<int>(reach.z / rowStep);
    for (int row = -rows; row <= rows; ++row) {
        // Tested against 0 and not 1, because the remainder of a negative odd row is -1.
        const bool isShifted = row % 2 != 0;
        // A shifted row has an even count, which puts its bumps on half steps. With a reach of 2
        // and a distance of 1, a plain row has 5 bumps from -2 to 2 and a shifted one 4 from -1.5
        // to 1.5.
        const int count = isShifted ? 2 * (static_cast<int>(reach.x / distance - 0.5f) + 1)
                                    : 2 * static_cast<int>(reach.x / distance) + 1;
        for (int i = 0; i < count; ++i) {
            places.emplace_back((i - (count - 1) / 2.0f) * distance, surface.y / 2 + height, row * rowStep);
        }
    }
    return places;
}

void BumpySurface::Refresh(bool forced) {
    if (freeze || !bumpTemplate.build) return;
    const Layout layout{Object().LocalScale() * scaleFactor, bumpSize, bumpHeight, bumpDistace};
    // Read before SetBumpsParent can make a new holder, so a lost holder leads to a rebuild even
    // when the layout is the same.
    const bool wasMissing = !bumpsParent;
    if (layout.Fits()) SetBumpsParent();
    // The exchange stands first so that `built` is updated whatever the other conditions are. A
    // layout that does not fit has no places, which removes the bumps.
    if (std::exchange(built, layout) != layout || forced || wasMissing) SetBumps(layout.Places());
}

void BumpySurface::ClearBumpPool() {
    if (freeze) return;
    SetBumps({});
    // An empty `built` differs from any layout, so the next Refresh lays the bumps again.
    built.reset();
}

void BumpySurface::SetBumpsParent() {
    if (!bumpsParent) {
        bumpsParent = Object().AddChild(Object().name + " - BUMPS");
        bumpsParent->Add<DestroyIfNoChildren>();
    }
    // The holder stands beside the block and not under it, so the block's scale does not stretch
    // the bumps. Its pose therefore has to be copied from the block.
    bumpsParent->SetParent(Object().Parent(), Keep::LocalPose);
    bumpsParent->SetPosition(Object().Position()).SetRotation(Object().Rotation());
}

void BumpySurface::SetBumps(const std::vector<Vector3>& places) {
    for (size_t i = places.size(); i < bumps.size(); ++i) {
        if (bumps[i]) bumps[i]->DestroyNow();
    }
    bumps.resize(places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        if (!bumps[i]) bumps[i] = CreateBump();
        bumps[i]->SetLocalScale(Vector3(bumpSize)).SetLocalPosition(places[i]);
    }
}

// The seed is the number of bumps already under the holder, so relaying from an empty holder
// repeats the same turns.
SceneObject& BumpySurface::CreateBump() {
    // Only a look, so it does not draw on the game's own stream.
    Random random(bumpsParent->ChildCount());
    SceneObject& bump = bumpTemplate.Instantiate(bumpsParent.Get());
    bump.name = "bump";
    return bump.SetLocalRotation(Euler(-90, 6.0f * random.Range(0, 60), 0));
}

}  // namespace orb
