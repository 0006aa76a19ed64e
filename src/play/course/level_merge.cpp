/*
 * Rebuilds the still parts of a level as merged meshes and collects their collision shapes. A
 * table of steps picks pieces by name; each step groups their submeshes, packs them into one new
 * object and then dissolves the pieces, which are destroyed, replaced by a shape on a shared
 * holder, or kept under that holder without a renderer. Packing has to come before dissolving,
 * because it reads the meshes and transforms of the pieces. The collected colliders are switched
 * off at the end, for the caller to turn on.
 */
#include "play/course/level_merge.h"

#include <array>
#include <map>

#include "engine/assets/mesh_builder.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "play/layers.h"

namespace orb {
namespace {

using Pieces = std::vector<SceneObject*>;
using Groups = std::vector<std::vector<PackEntry>>;

/// An object that carries collision shapes.
struct Holder {
    const char* name;
    int layer;
    std::string_view tag = {};
};

constexpr Holder kBoxes{"Box Colliders Combined", layer::kFloor};
constexpr Holder kSlipperyBoxes{"Box Colliders Slippery Combined", layer::kFloor, tag::kSlippery};
constexpr Holder kCapsules{"Capsule Colliders Combined", layer::kPipe};
constexpr Holder kSpheres{"Sphere Colliders Combined", layer::kFloor};

/// What becomes of a piece's collider.
enum class Rule {
    Drop,
    Mesh,        ///< The merged mesh is the collider.
    Strip,       ///< The piece stays under the holder, with nothing to show.
    Box,         ///< A box on the holder if it is not turned, else as `Strip`.
    BoxWithYaw,  ///< The same, for quarter turns about the vertical too.
    SphereByX,   ///< A sphere on the holder, sized by one of the piece's scales.
    SphereByY,
};

/// For the four wedges of a slope, whose names are listed in order.
constexpr int kPrismLayout = 0;

// One row of the merge: which pieces it takes, how their submeshes are grouped and what becomes of
// their colliders. Without a holder the pieces are destroyed after packing, so a rule that keeps
// or copies a shape needs one. The layer is that of the merged object; a holder has its own.
struct Step {
    std::vector<std::string_view> names;  ///< One that ends in * is a prefix.
    int submeshes;
    const char* combined;
    const char* logText;
    Rule rule;
    const Holder* holder = nullptr;
    int layer = layer::kDefault;
};

// clang-format off
const Step kSteps[] = {
    {{"Wall"}, 1, "Walls Combined", " walls ...", Rule::Box, &kBoxes},
    {{"FloorBlock", "FloorSlope"}, 4, "Floors Combined", " floors ...", Rule::BoxWithYaw, &kBoxes},
    {{"FloorSlopePrism1", "FloorSlopePrism2", "FloorSlopePrism3", "FloorSlopePrism4"},
     kPrismLayout, "Prisms Combined", " prisms ...", Rule::Strip, &kBoxes},
    {{"FloorBlockSlippery", "FloorSlopeSlippery"},
     4, "Floors Slippery Combined", " floorsSlippery ...", Rule::BoxWithYaw, &kSlipperyBoxes},
    {{"FloorSlopePrism1Slippery", "FloorSlopePrism2Slippery", "FloorSlopePrism3Slippery", "FloorSlopePrism4Slippery"},
     kPrismLayout, "Prisms Slippery Combined", " prisms Slippery ...", Rule::Strip, &kSlipperyBoxes},
    {{"RampFlat"}, 2, "Ramps Flat Combined", " rampsFlat ...", Rule::Mesh, nullptr, layer::kFloor},
    {{"RampCurved"}, 2, "Ramps Curved Combined", " rampsCurved ...", Rule::Mesh, nullptr, layer::kFloor},
    {{"RampCircular"}, 2, "Ramps Circular Combined", " rampsCircular ...", Rule::Mesh, nullptr, layer::kFloor},
    {{"Pipe*"}, 1, "Pipes Combined", " pipes ...", Rule::Strip, &kCapsules},
    {{"Platform Balance Nut*"}, 2, "Balance Nuts Combined", " Balance Nuts ...", Rule::Drop, nullptr, layer::kFloor},
    {{"Roller Nut*"}, 1, "Roller Nuts Combined", " Roller Nuts ...", Rule::SphereByY, &kSpheres, layer::kFloor},
    {{"bump"}, 1, "Bumps Combined", " bumps ...", Rule::SphereByX, &kSpheres},
    {{"Platform Hinge Base"}, 1, "Platform Hinge Base Combined", " Platform Hinge Bases ...", Rule::Drop},
    {{"TrampolineOutside"}, 1, "TrampolineOutside Combined", " TrampolineOutside ...", Rule::Drop},
};

// Whole names that no step matches, so these objects are only listed in the result. "Platform
// Hinge" stays out of the merge although "Platform Hinge Base" goes in.
const std::vector<std::string_view> kExemptNames = {
    "FloorGateBack", "FloorGateForward", "Platform Balance", "Platform Hinge", "Platform Mobile",
    "Platform Mobile Slope", "Platform Mobile Slope Prisma 1", "Platform Mobile Slope Prisma 2",
    "Platform Mobile Slope Prisma 3", "Platform Mobile Slope Prisma 4", "Platform Temporary", "Crate push", "Roller",
    "Conveyor", "ConveyorSlope", "Propeller Hub Renderer", "Propeller Blade 0",
};
// clang-format on

/// For each wedge, where its three submeshes go: among the sides (0), the undersides (1) or the tops (2).
constexpr int kPrismGroups[4][3] = {{0, 1, 0}, {1, 1, 0}, {2, 2, 0}, {0, 2, 0}};

bool Matches(std::string_view name, std::string_view pattern) {
    // "Pipe*" takes "PipeLong", but "FloorBlock" does not take "FloorBlockSlippery", which belongs
    // to another step.
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

Pieces Named(const Pieces& objects, std::span<const std::string_view> patterns) {
    Pieces found;
    std::ranges::copy_if(objects, std::back_inserter(found), [&](const SceneObject* object) {
        const auto matches = [&](std::string_view pattern) { return Matches(object->name, pattern); };
        // The list dates from before the first step, so pieces destroyed since then must be passed
        // over before their names are read.
        return object->IsAlive() && std::ranges::any_of(patterns, matches);
    });
    return found;
}

Groups GroupBySubmesh(const Pieces& pieces, int submeshes) {
    Groups groups(submeshes);
    for (int submesh = 0; submesh < submeshes; ++submesh) {
        for (SceneObject* piece : pieces) groups[submesh].push_back({piece, submesh});
    }
    return groups;
}

/// Empty unless there are wedges of all four names.
Groups GroupPrisms(const Pieces& pieces, std::span<const std::string_view> names) {
    Groups groups(3);
    for (size_t prism = 0; prism < names.size(); ++prism) {
        const Pieces named = Named(pieces, names.subspan(prism, 1));
        // One missing wedge name cancels the whole step, and the wedges that are there keep their
        // own meshes and colliders.
        if (named.empty()) return {};
        for (SceneObject* piece : named) {
            for (int submesh = 0; submesh < 3; ++submesh) {
                // The third wedge has the row {2, 2, 0}: its submeshes 0 and 1 join the tops, and
                // its submesh 2 joins the sides.
                groups[kPrismGroups[prism][submesh]].push_back({piece, submesh});
            }
        }
    }
    return groups;
}

/// How many quarter turns about the vertical it has made, to within a degree past one; nothing for any other rotation.
std::optional<int> QuarterTurns(const SceneObject& piece) {
    constexpr float kRounding = 0.001f;
    if (!NearlyEqual(piece.Up(), kUp)) return {};
    // The small addition lifts a yaw that falls just short of a quarter turn: 89.9995 becomes
    // 90.0005, which leaves 0.0005 and gives 1. A yaw of 45 leaves about 45 and gives nothing.
    const float yaw = EulerAngles(piece.Rotation()).y + kRounding;
    return std::fmod(yaw, 90) < 1 ? std::optional(static_cast<int>(yaw / 90)) : std::nullopt;
}

class MergePass {
public:
    explicit MergePass(SceneObject& root) : root_(root), objects_(root.Tree()) {}

    MergedLevel Run() {
        for (const Step& step : kSteps) Combine(step);
        for (SceneObject* moving : Named(objects_, kExemptNames)) result_.allModifiedObjects.emplace_back(moving);
        for (const auto& collider : result_.allColliders) collider->SetEnabled(false);
        return std::move(result_);
    }

private:
    void Combine(const Step& step) {
        const Pieces pieces = Named(objects_, step.names);
        const bool arePrisms = step.submeshes == kPrismLayout;
        const Groups groups = arePrisms ? GroupPrisms(pieces, step.names) : GroupBySubmesh(pieces, step.submeshes);
        if (pieces.empty() || groups.empty()) return;
        // A slope has four wedges, so only the first wedge name is counted: 12 wedges that form 3
        // slopes are logged as 3.
        Log::Info("Combine {}{}", arePrisms ? Named(pieces, {&step.names[0], 1}).size() : pieces.size(), step.logText);

        SceneObject& combined = CreateAtOrigin(step.combined, step.layer);
        PackSceneObjects(combined, groups);
        auto& renderer = combined.Require<MeshRenderer>();
        renderer.castShadows = false;
        result_.allCombinedObjects.emplace_back(combined);
        if (step.rule == Rule::Mesh) result_.allColliders.emplace_back(combined.Add<MeshCollider>(renderer.GetMesh()));
        for (SceneObject* piece : pieces) Dissolve(*piece, step);
    }

    void Dissolve(SceneObject& piece, const Step& step) {
        if (!step.holder) return piece.DestroyNow();
        SceneObject& holder = HolderFor(*step.holder);
        // A shape on the holder would have the holder's tag.
        const bool keepsItsTag = piece.tag.empty() || piece.tag == holder.tag;
        if (Collider* copy = keepsItsTag ? CopyShape(piece, step.rule, holder) : nullptr) {
            copy->material = piece.Require<Collider>().material;
            result_.allColliders.emplace_back(copy);
            return piece.DestroyNow();
        }

        // What it showed is in the merged mesh by now and would be drawn twice.
        if (auto* renderer = piece.Get<MeshRenderer>()) renderer->DestroyNow();
        if (auto* collider = piece.Get<Collider>()) result_.allColliders.emplace_back(collider);
        // The piece keeps its own collider here, so it has to carry the holder's tag itself, for
        // instance the slippery one.
        if (piece.tag.empty()) piece.tag = holder.tag;
        piece.isStatic = true;
        piece.SetParent(&holder);
    }

    /// Null when the rule has no plain shape for this piece.
    static Collider* CopyShape(const SceneObject& piece, Rule rule, SceneObject& holder) {
        if (rule == Rule::SphereByX || rule == Rule::SphereByY) {
            const auto* sphere = piece.Get<SphereCollider>();
            if (!sphere) return nullptr;
            // A radius of 0.5 and a scale of 2 on the chosen axis give 1; the other two scales
            // play no part.
            const float scale = piece.LocalScale()[rule == Rule::SphereByX ? 0 : 1];
            return &holder.Add<SphereCollider>(sphere->Radius() * scale, piece.TransformPoint(sphere->Center()));
        }
        const auto* box = piece.Get<BoxCollider>();
        const auto turns = QuarterTurns(piece);
        if (rule == Rule::Strip || !box || !turns) return nullptr;
        // The turns alone would let quarter and half turns through. This rule also wants the piece
        // to face forward, so a wall turned by 90 degrees stays an object of its own.
        if (rule == Rule::Box && !NearlyEqual(piece.Forward(), kForward)) return nullptr;
        Vector3 size = box->Size() * piece.LocalScale();
        // Boxes on the holder lie along the world axes, so an odd number of quarter turns
        // exchanges width and depth: (4, 1, 2) turned once becomes (2, 1, 4), while two turns
        // leave it as it is.
        if (*turns % 2 != 0) std::swap(size.x, size.z);
        return &holder.Add<BoxCollider>(size, piece.TransformPoint(box->Center()));
    }

    SceneObject& HolderFor(const Holder& kind) {
        // A new key starts as a null pointer, and the reference stores the holder made below in
        // the map. Steps that name the same kind share one holder, and a kind that no piece asks
        // for is not created.
        SceneObject*& holder = holders_[&kind];
        if (!holder) {
            holder = &CreateAtOrigin(kind.name, kind.layer);
            holder->tag = kind.tag;
        }
        return *holder;
    }

    /// A child of the root whose own space is the world's.
    SceneObject& CreateAtOrigin(const char* name, int layer) {
        SceneObject& object = root_.AddChild(name).SetLayer(layer).SetPosition(kZero).SetRotation({});
        object.isStatic = true;
        return object;
    }

    SceneObject& root_;
    const Pieces objects_;  ///< As they were before the pass, which destroys some.
    std::map<const Holder*, SceneObject*> holders_;
    MergedLevel result_;
};

}  // namespace

MergedLevel MergeLevel(SceneObject& root) {
    return MergePass(root).Run();
}

void PackSceneObjects(SceneObject& packed, std::span<const std::vector<PackEntry>> groups) {
    MeshBuilder builder;
    std::vector<MaterialPtr> materials;
    for (const auto& group : groups) {
        MaterialPtr material;
        // A group with nothing to show adds no material, so the next group takes over its index
        // and submeshes stay paired with materials. If the middle one of three groups is empty,
        // the last becomes submesh 1.
        builder.InSubmesh(static_cast<int>(materials.size()));
        for (const auto& [piece, submesh] : group) {
            const auto* renderer = piece->Get<MeshRenderer>();
            const Mesh* mesh = renderer ? renderer->GetMesh().get() : nullptr;
            if (!mesh || submesh >= std::ssize(mesh->submeshes)) continue;
            // The vertices are placed in world space, so `packed` must stand at the origin,
            // unturned and unscaled, to show them where the pieces were.
            builder.At(piece->LocalToWorld()).AddTriangles(mesh->vertices, mesh->submeshes[submesh]);
            // Entries skipped above do not count as the first. Later pieces with another material
            // take on this one in the merged mesh.
            if (!material) material = renderer->materials.at(submesh);
        }
        if (material) materials.push_back(material);
    }
    packed.Add<MeshRenderer>(builder.Build(), std::move(materials));
}

}  // namespace orb
