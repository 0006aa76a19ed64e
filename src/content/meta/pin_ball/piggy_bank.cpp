/*
 * Builds the pig that hangs under the board, the pieces that lie hidden inside it and the hammer,
 * and scripts how they move. The stand carries the place of the whole group, while the pig's turn
 * and scale are animated on its own child, so the two don't disturb each other. The pieces go into
 * the body list of the BreakPig, and the Break state hands control to that same object through an
 * event at the blow. The pig must be set on the BreakPig before the states are made, since they
 * are bound to it.
 */
#include "content/meta/pin_ball/piggy_bank.h"

#include "content/meta/pin_ball/board.h"
#include "content/meta/pin_ball/toy_look.h"
#include "engine/anim/animator.h"
#include "engine/assets/mesh_builder.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "meta/popups/pin_ball/break_pig.h"

namespace orb::pinball {
namespace {

using namespace kit;

constexpr Color kSkin = Color::Hex(0xff8fc4);
constexpr Color kSnout = Color::Hex(0xf75ba4);
constexpr int kShardCount = 16;
constexpr int kCoinCount = 18;

/// Where it is broken: over the middle of the board, and so near the camera that it is twice as large.
constexpr Vector3 kBreakPlace{0, 1.7f, -11};

/// About two units across, looking along -z.
MeshPtr PigMesh() {
    MeshBuilder pig;
    pig.Colored(kSkin).At({}, {}, {1, 0.88f, 1.15f}).AddSphere(0.95f, 32);
    pig.Colored(kSnout).At({0, -0.1f, -1.08f}, {}, {1, 0.78f, 0.6f}).AddSphere(0.38f);
    // A coin that sticks out of the back: the body ends at 0.95 * 0.88, about 0.84, and the coin
    // reaches from 0.58 to 1.18.
    pig.Colored(tone::kGold.base).At({0, 0.88f, 0}, kFacingCamera).AddCylinder(0.3f, 0.08f);
    for (const float side : {-1.0f, 1.0f}) {
        pig.Colored(color::kInk).At({side * 0.12f, -0.1f, -1.28f}, {}, {1, 1.5f, 0.6f}).AddSphere(0.06f, 12);
        // The eyes set no colour of their own, so they keep the ink of the nostrils above. The
        // legs below take the snout's colour from the ears in the same way.
        pig.At({side * 0.36f, 0.3f, -0.9f}, {}, {1, 1.2f, 1}).AddSphere(0.11f, 12);
        pig.Colored(kWhite).At({side * 0.36f - 0.03f, 0.35f, -1}).AddSphere(0.035f, 8);
        pig.Colored(kSnout).At({side * 0.56f, 0.76f, -0.35f}, Euler(-15, 0, -side * 32), {1, 1, 0.5f});
        pig.AddCone(0.3f, 0.52f, 16);
        for (const float z : {-0.5f, 0.5f}) pig.At({side * 0.45f, -0.72f, z}).AddCapsule(0.19f, 0.6f, 12);
    }
    return Toy(pig.Build(), 0.03f);
}

/// Its grip is at the origin.
MeshPtr HammerMesh() {
    MeshBuilder hammer;
    // The handle runs up from the origin, so a roll of the object swings the head, at 1.8, round
    // the grip.
    hammer.Colored(Color::Hex(0xd98a45)).At({0, 0.9f, 0}).AddCapsule(0.1f, 2, 12);
    hammer.Colored(tone::kBlue.base).At({0, 1.8f, 0}, Euler(0, 0, 90)).AddCylinder(0.34f, 1);
    hammer.Colored(tone::kGold.base);
    for (const float x : {-0.5f, 0.5f}) hammer.At({x, 1.8f, 0}, Euler(0, 0, 90)).AddTorus(0.3f, 0.08f);
    return Toy(hammer.Build(), 0.03f);
}

// Appends to the bank's list, so one call for shards and one for coins leave both kinds in it. The
// pieces of a call share one mesh and one material.
void BuildPieces(BreakPig& bank, const MeshPtr& shape, const Color& color, int count) {
    const MaterialPtr paint = Lacquer(color);
    const MeshPtr mesh = Toy(shape, 0.02f);
    // Seeded with the count, so the same pieces lie in the same places on each run, while 16
    // shards and 18 coins still scatter differently.
    Random scatter(count);
    for (int i = 0; i < count; ++i) {
        SceneObject& piece =
            AddShape(bank.Object(), "Piece", scatter.Direction() * scatter.Range(0.3f, 0.8f), mesh, paint);
        piece.SetActive(false).Add<SphereCollider>(0.2f);
        bank.body.emplace_back(piece.Add<RigidBody>());
        // The pieces start crowded within 0.8 of the centre, where colliding bodies would push
        // each other apart.
        bank.body.back()->detectCollisions = false;
    }
}

void Animate(BreakPig& bank, SceneObject& hammer) {
    constexpr float kArrived = 0.5f;
    constexpr float kRaised = 0.95f;
    constexpr float kStruck = 1.1f;

    SceneObject& stand = bank.Object();
    SceneObject& pig = *bank.Pig;
    auto& animator = stand.Add<Animator>();
    // Both resting states key the stand's place and the hammer too, so that entering one after
    // Break brings the stand home and hides the hammer.
    const auto atHome = [&](const char* state) -> AnimationClip& {
        return animator.State(state).Position(stand, {{0, kPiggyBankPlace}}).Active(hammer, {{0, false}}).Looping();
    };
    atHome("BreakIdle").Angles(pig, {{0, {-8, -24, 0}}, {2, {-8, 24, 0}}, {4, {-8, -24, 0}}}).Scale(pig, {{0, 0.95f}});
    atHome("BreakReady")
        .Angles(pig, {{0, {-8, 0, -9}}, {0.2f, {-8, 0, 9}}, {0.4f, {-8, 0, -9}}})
        .Scale(pig, {{0, 0.98f}, {0.2f, 1.06f}, {0.4f, 0.98f}});
    // The stand flies to the camera in 0.5 s while the pig makes a full turn and 20 degrees more.
    // The hammer then shows, draws back until 0.95, and strikes 87 degrees round in 0.15 s. The
    // event falls on the end of that stroke; the hammer stays for another 0.2 s.
    animator.State("Break")
        .Position(stand, {{0, kPiggyBankPlace}, {kArrived, kBreakPlace, Ease::OutCubic}})
        .Angles(pig, {{0, {}}, {kArrived, {0, 380, 0}}})
        .Active(hammer, {{0, false}, {kArrived, true}, {kStruck + 0.2f, false}})
        .Roll(hammer, {{kArrived, 25}, {kRaised, -12}, {kStruck, 75, Ease::InQuad}})
        .EventAt(kStruck, &bank, &BreakPig::ActionBreakPig);
}

}  // namespace

BreakPig& BuildPiggyBank(SceneObject& board) {
    auto& bank = board.AddChild("PiggyBank", kPiggyBankPlace).Add<BreakPig>();
    const MaterialPtr paint = Lacquer(kWhite);
    bank.Pig = AddShape(bank.Object(), "Pig", {}, PigMesh(), paint);
    bank.audioBreakPig = SoundClip::Load("piggy_break");
    BuildPieces(bank, MeshBuilder().At({}, kFacingCamera).AddCone(0.42f, 0.16f, 5).Build(), kSkin, kShardCount);
    BuildPieces(bank, MeshBuilder().At({}, kFacingCamera).AddCylinder(0.22f, 0.07f, 16).Build(), tone::kGold.base,
                kCoinCount);
    Animate(bank, AddShape(bank.Object(), "Hammer", {1.8f, 0.7f, 0}, HammerMesh(), paint));
    return bank;
}

}  // namespace orb::pinball
