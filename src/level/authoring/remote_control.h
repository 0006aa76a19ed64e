#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "level/authoring/box_alignment.h"

namespace orb {

/// How a handle snaps to its placement parent: a rule for each of the world's axes, and an offset added after it.
struct Placement {
    BoxAlignment alignX = BoxAlignment::None;
    BoxAlignment alignY = BoxAlignment::None;
    BoxAlignment alignZ = BoxAlignment::None;
    float alignXOffset = 0;
    float alignYOffset = 0;
    float alignZOffset = 0;

    // Choosing the rule that is already chosen turns it off.
    void SetAlignX(BoxAlignment newAlign) { Toggle(alignX, newAlign); }
    void SetAlignY(BoxAlignment newAlign) { Toggle(alignY, newAlign); }
    void SetAlignZ(BoxAlignment newAlign) { Toggle(alignZ, newAlign); }
    /// Rewrites the rules for a turn about y of exactly 90 or -90 degrees. Any other turn leaves them alone.
    void RotateAlignment(const Vector3& toRotate);

    bool operator==(const Placement&) const = default;

private:
    static void Toggle(BoxAlignment& rule, BoxAlignment chosen) { rule = rule == chosen ? BoxAlignment::None : chosen; }
};

/// A placement handle: the unseen box that is moved, turned and scaled to shape a level piece. It follows the handle
/// that it is placed against, and exists only in an edit scene.
class RemoteControl final : public Component, public Placement {
public:
    struct WireBox {
        Bounds box;
        Color color;
    };

    static inline bool showPlacementBounds = true;
    static inline bool pickParent = false;
    static inline Ref<RemoteControl> pickParentNew;

    Ref<SceneObject> controller;  ///< The piece that it shapes.
    Ref<SceneObject> remotesParent;
    bool isActive = true;      ///< The piece follows it.
    Vector3 displacement;      ///< From the placement parent, along the world's axes.
    bool manualScale = false;  ///< Holds the object's scale at `scale`.
    Vector3 scale = kOne;
    bool showChildrenBounds = false;
    /// What an editing tool may do with it.
    bool destroyable = true, duplicable = true;
    int recentUpdated = 0;  ///< Quiet refreshes since the last change, up to 2.

    Bounds GetPlacementBounds() const;
    /// Without a parent, an empty box at the origin.
    Bounds GetPlacementParentBounds() const;
    Vector3 GetPlacementParentPosition() const;

    void CalculateDisplacement();
    /// Takes the displacement anew on the aligned axes only.
    void CalculateDisplacementExceptAlignment();
    void UpdatePosition();
    void SetPosition(const Vector3& newPosition);

    // The placement tree

    RemoteControl* PlacementParent() const { return placementParent.Get(); }
    /// Null also turns the three rules off.
    void SetPlacementParent(RemoteControl* par);
    /// Attaches it to `par` by these rules, and moves it there.
    void PlaceAgainst(RemoteControl& par, const Placement& alignment);
    bool ContainsPlacementChild(const RemoteControl& child) const { return child.PlacementParent() == this; }
    /// True for this handle too.
    bool ContainsPlacementChildInSubtree(const RemoteControl& search) const;
    void DetachPlacementChildren();
    void HierarchyParenting();
    void HierarchyUnparenting() { Object().SetParent(remotesParent.Get()); }
    /// Turns it about its own axes, with all that is placed against it.
    void RotateWithChildren(const Vector3& toRotate);

    // Snapping

    void AlignXLeftOut(bool affectDisplacement) { Align(Utils::GetPositionAlignXLeftOut, affectDisplacement); }
    void AlignXLeftIn(bool affectDisplacement) { Align(Utils::GetPositionAlignXLeftIn, affectDisplacement); }
    void AlignXCenter(bool affectDisplacement) { Align(Utils::GetPositionAlignXCenter, affectDisplacement); }
    void AlignXRightIn(bool affectDisplacement) { Align(Utils::GetPositionAlignXRightIn, affectDisplacement); }
    void AlignXRightOut(bool affectDisplacement) { Align(Utils::GetPositionAlignXRightOut, affectDisplacement); }
    void AlignYLeftOut(bool affectDisplacement) { Align(Utils::GetPositionAlignYLeftOut, affectDisplacement); }
    void AlignYLeftIn(bool affectDisplacement) { Align(Utils::GetPositionAlignYLeftIn, affectDisplacement); }
    void AlignYCenter(bool affectDisplacement) { Align(Utils::GetPositionAlignYCenter, affectDisplacement); }
    void AlignYRightIn(bool affectDisplacement) { Align(Utils::GetPositionAlignYRightIn, affectDisplacement); }
    void AlignYRightOut(bool affectDisplacement) { Align(Utils::GetPositionAlignYRightOut, affectDisplacement); }
    void AlignZLeftOut(bool affectDisplacement) { Align(Utils::GetPositionAlignZLeftOut, affectDisplacement); }
    void AlignZLeftIn(bool affectDisplacement) { Align(Utils::GetPositionAlignZLeftIn, affectDisplacement); }
    void AlignZCenter(bool affectDisplacement) { Align(Utils::GetPositionAlignZCenter, affectDisplacement); }
    void AlignZRightIn(bool affectDisplacement) { Align(Utils::GetPositionAlignZRightIn, affectDisplacement); }
    void AlignZRightOut(bool affectDisplacement) { Align(Utils::GetPositionAlignZRightOut, affectDisplacement); }
    void EnforceAlignment(bool affectDisplacement);
    /// Follows the parent and snaps to it, if anything has changed or it is `forced`.
    void Refresh(bool forced);

    /// The wire boxes that show it as selected.
    std::vector<WireBox> SelectionOutline() const;

    void OnEditFrame() override;
    void OnAfterEditFrame() override { Refresh(false); }
    void OnFirstFrame() override { Object().DestroyNow(); }

private:
    void AddPlacementChild(RemoteControl& child) { placementChildren.emplace_back(child); }
    void RemovePlacementChild(const RemoteControl& child);
    /// All handles below this one, children before their parents.
    std::vector<RemoteControl*> Descendants() const;
    void Align(const AlignmentRule& rule, bool affectDisplacement);

    Ref<RemoteControl> placementParent;
    std::vector<Ref<RemoteControl>> placementChildren;
    Bounds oldPlacementBounds;
    Bounds oldPlacementParentBounds;
    Placement oldAlignment;
};

/// Marks a part whose selection selects its piece's handle. It does not last into play.
class SelectRemoteControl final : public Component {
public:
    void OnFirstFrame() override { Destroy(); }
};

}  // namespace orb
