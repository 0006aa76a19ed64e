/*
 * Builds propellers and rollers, and sets them turning in the game. Resize limits the
 * measurements, and Setup relies on those limits when it places the parts. SetParenting hangs
 * parts on the hub or the roller, and SetUpRuntime adds the rotor component to that same object,
 * so they are carried round with it.
 */
#include "level/authoring/pieces/rotor_pieces.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "level/authoring/texture_mapping.h"
#include "level/obstacles/rotor.h"

namespace orb {
namespace {

constexpr int kMostBlades = 36;
constexpr float kThinnest = 0.05f;
constexpr float kSmallestDiameter = 0.5f;

void Drive(Rotor& rotor, const RotorSettings& settings) {
    rotor.angleLimit = settings.maxAngle;
    rotor.yoyoLoop = settings.yoyoLoop;
    rotor.rotationSpeed = settings.rotationSpeed;
    rotor.startDelay = settings.startDelay;
}

// The copy is a sibling of its model and takes over its layer, look and box collider, but no other
// component. Setup gives it its pose and scale.
SceneObject& CopyBlade(const SceneObject& model, size_t index) {
    SceneObject& blade = model.Parent()->AddChild("blade " + std::to_string(index)).SetLayer(model.Layer());
    const auto& look = model.Require<MeshRenderer>();
    blade.Add<MeshRenderer>(look.GetMesh(), look.materials);
    const auto& box = model.Require<BoxCollider>();
    blade.Add<BoxCollider>(box.Size(), box.Center()).material = box.material;
    return blade;
}

}  // namespace

void ControllerPropeller::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsPropeller>();
}

void ControllerPropeller::Resize(const Vector3& size) {
    width = height = std::max(size.x, kSmallestDiameter);
    length = std::max(size.z, 0.1f);
    bladesCount = std::clamp(bladesCount, 1, kMostBlades);
    // The order matters: the hub is held within the diameter, then the blade within the hub. So a
    // blade is never wider than the propeller, and the square root in Setup gets no negative
    // number.
    hubSize = std::clamp(hubSize, kThinnest, height);
    bladeWidth = std::clamp(bladeWidth, kThinnest, hubSize);
}

void ControllerPropeller::Setup() {
    propellerHub->SetLocalPosition(kZero).SetLocalScale({hubSize, length, hubSize});
    propellerHubRenderer->SetLocalScale({hubSize, length + 0.02f, hubSize});
    if (std::ssize(propellerBlades) != bladesCount) CopyBlades();

    // The outer corners of a blade touch the circle.
    const float reach = std::sqrt(Square(height / 2) - Square(bladeWidth / 2));
    // With a diameter of 5 and blades 3 wide the reach is 2, and a corner at (1.5, 2) is 2.5 from
    // the axis. Four blades stand 0, 90, 180 and 270 degrees past startAngle.
    for (int i = 0; i < bladesCount; ++i) {
        const Quaternion turn = AngleAxis(startAngle + 360.0f * i / bladesCount, kForward);
        propellerBlades[i]->SetLocalPosition(turn * kUp * (reach / 2)).SetLocalRotation(turn);
        propellerBlades[i]->SetLocalScale({bladeWidth, reach, length});
    }
}

void ControllerPropeller::CopyBlades() {
    // Blade 0 is the model, so it must exist and is kept. The old copies go before the resize,
    // which could drop the references to them. From 3 blades to 5, two are destroyed and four are
    // made.
    for (size_t i = 1; i < propellerBlades.size(); ++i) propellerBlades[i]->DestroyNow();
    propellerBlades.resize(bladesCount);
    for (size_t i = 1; i < propellerBlades.size(); ++i) propellerBlades[i] = CopyBlade(*propellerBlades[0], i);
}

void ControllerPropeller::SetupUVs() {
    MapBox(*propellerBlades[0], 0.5f);
    // The blades are all of one size, so the mesh mapped on the first fits the others.
    const MeshPtr mesh = propellerBlades[0]->Require<MeshRenderer>().GetMesh();
    for (const auto& blade : propellerBlades) blade->Require<MeshRenderer>().SetMesh(mesh);
    MapMantle(*propellerHubRenderer, 1, -1 / hubSize, 0.5f);
}

void ControllerPropeller::SetNames() {
    propellerHub->name = "Propeller Hub";
    propellerHubRenderer->name = "Propeller Hub Renderer";
    for (size_t i = 0; i < propellerBlades.size(); ++i) {
        propellerBlades[i]->name = "Propeller Blade " + std::to_string(i);
    }
}

void ControllerPropeller::SetParenting() {
    MoveToLevel(*propellerHub);
    propellerHubRenderer->SetParent(propellerHub.Get());
    for (const auto& blade : propellerBlades) blade->SetParent(propellerHub.Get());
}

void ControllerPropeller::SetUpRuntime() {
    Drive(propellerHub->Add<Propeller>(), *this);
}

void ControllerRoller::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsRoller>();
}

void ControllerRoller::Resize(const Vector3& size) {
    width = std::max(size.x, kSmallestDiameter);
    height = isElliptical ? std::max(size.y, kSmallestDiameter) : width;
    length = std::max(size.z, kSmallestDiameter);
}

void ControllerRoller::Setup() {
    const float end = length / 2 - (includeNuts ? nutLength : 0);
    // Either way the nuts lie nutOffset inside the roller's ends. Take a length of 5, nuts of 0.5
    // and an offset of 0.1: with nuts included the roller is 4.2 long and they sit at 2, without
    // it is 5 long and they sit at 2.4.
    const float nut = includeNuts ? end : end - nutOffset;
    roller->SetLocalPosition(kZero).SetLocalScale({width, 2 * (includeNuts ? end + nutOffset : end), height});
    centerFront->SetLocalPosition({0, 0, -end});
    centerBack->SetLocalPosition({0, 0, end});
    nutFront->SetLocalPosition({0, 0, -nut});
    nutBack->SetLocalPosition({0, 0, nut});
}

void ControllerRoller::SetupUVs() {
    // This is one over the mean diameter, so a round roller 2 across gets -1/2, by the same rule
    // as the propeller's hub.
    MapMantle(*roller, 1, -2 / (width + height), 0.5f);
}

void ControllerRoller::SetNames() {
    roller->name = "Roller";
    centerFront->name = "Roller Center Front";
    centerBack->name = "Roller Center Back";
    nutFront->name = "Roller Nut Front";
    nutBack->name = "Roller Nut Back";
}

void ControllerRoller::SetParenting() {
    BoxController::SetParenting();
    // The centres go under the roller to turn with it.
    for (const auto& center : {centerFront, centerBack}) center->SetParent(roller.Get());
}

void ControllerRoller::SetUpRuntime() {
    Drive(roller->Add<Roller>(), *this);
}

void PresetsRoller::SetValues() {
    if (!controller) return;
    const float delayBefore = controller->startDelay;
    PresetsOf::SetValues();
    // Without yoyoLoop the roller keeps the start delay it had before the presets were applied.
    if (!yoyoLoop) controller->startDelay = delayBefore;
}

}  // namespace orb
