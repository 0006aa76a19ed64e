#include "content/courses/ferry_fittings.h"
#include "content/courses/meta/parts.h"
#include "content/courses/meta/segments.h"
#include "content/stage/play_rig.h"
#include "content/stage/surfaces.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "level/platforms/conveyor.h"
#include "level/platforms/ferry_bar.h"
#include "level/platforms/platform_balance.h"
#include "level/platforms/platform_mobile.h"
#include "level/platforms/platform_moving.h"
#include "level/platforms/platform_temporary.h"
#include "play/layers.h"

namespace orb::maps {
namespace {

constexpr float kDockLength = 5;

/// Gives a part of a deck its own body, which goes along with the deck. Touching the part is then not touching the
/// carrier, which lets its rider go when any contact with it ends.
void GoAlong(PlatformMobile& ferry, SceneObject& part) {
    ferry.dependencies.emplace_back(Drive(part));
    ferry.dependenciesOffsets.push_back(part.Position() - ferry.Object().Position());
}

/// A bar across the road, at `offset` from its end, that lets the ball by only while `ferry` rests at the stop that
/// `away` leads from. One on a deck goes along with it.
void AddBar(Paver& paver, const Vector3& offset, PlatformMobile& ferry, const Vector3& away, bool onDeck) {
    SceneObject& bar = paver.Site("Bar", offset);
    auto& gate = BuildFerryBar(bar, paver.width, {paver.look.mover, paver.look.moverTrim, paver.look.steel});
    gate.ferry = &ferry;
    gate.away = away;
    if (onDeck) GoAlong(ferry, bar);
}

/// Kerbs along the deck's sides: a ball that came aboard on a slant slid along a bar and off the deck's corner.
void AddDeckKerbs(Paver& paver, PlatformMobile& ferry, float length) {
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& kerb = paver.Site("Kerb", {side * paver.width / 2, kBallRadius, length / 2});
        BuildDeckKerb(kerb, length, Paver::kKerbRadius, paver.look.moverTrim);
        GoAlong(ferry, kerb);
    }
}

/// A deck that goes on from the road's end.
SceneObject& AddDeck(Paver& paver, std::string name, float length, const MaterialPtr& top) {
    return MakeDeck(paver.Site(std::move(name), {0, 0, length / 2}), paver.width, length, top, paver.look.moverTrim);
}

/// Lays a road to wait on, and after it a deck that shuttles by `travel` and waits `pause` seconds at each end, unless
/// the file says otherwise. The line waits for it to be there for `stay`.
SceneObject& LayShuttle(Paver& paver, CourseFields& fields, float length, const Vector3& travel, float pause,
                        float stay) {
    paver.LevelOut();
    // Where the ball waits for the deck, beside a drop.
    paver.hasKerbs = true;
    paver.Road({.length = kDockLength - 2});
    paver.Pave(paver.Advance({.length = 2}));
    SceneObject& deck = AddDeck(paver, "Platform", length, paver.look.mover);
    Drive(deck);
    auto& motion = deck.Add<PlatformMobile>();
    motion.finishPositionOffset = deck.Rotation() * travel;
    motion.speed = fields.Number("pace", {1, 10}, 5);
    motion.pause = fields.Number("pause", {2, 10}, pause);
    AddBar(paver, -kForward * (kFerryBarDepth / 2), motion, motion.finishPositionOffset, false);
    paver.line.HoldHere(StaysAt(deck, -motion.finishPositionOffset, stay));
    return deck;
}

}  // namespace

void LayFerry(Paver& paver, CourseFields& fields) {
    const float deck = fields.Number("length", {4, 12}, 6);
    constexpr float kBoardingSpeed = 5;
    const Vector3 travel = fields.Vector("travel", {-60, 60});
    if (travel.z < 0 || length(travel) < 1) fields.Refuse("travel", "must be a unit or more, and not backwards");
    // A player who waits at the dock's bar sets off when it lies flat, and must roll from a standstill on to the deck
    // and stop on it before it leaves: 2.2 s was missed by hand again and again.
    constexpr float kPause = 3.5f;
    SceneObject& ferry = LayShuttle(paver, fields, deck, travel, kPause, 1.6f);
    // From where the ball waits to where it gets off, the deck carries it some other way than the road's: the camera
    // looks at the far dock. The view takes in all the deck's way, so that a ball at the edge of a deck gone aside does
    // not leave it and come back in ahead of its middle, which shows the way back.
    constexpr float kWaiting = 2;
    constexpr float kLanding = 2;
    const float side = paver.width / 2;
    paver.FixView({{-side, 0, -kWaiting},
                   {side, 0, -kWaiting},
                   {-side, 0, deck},
                   {side, 0, deck},
                   travel + Vector3(-side, 0, 0),
                   travel + Vector3(side, 0, 0),
                   travel + Vector3(-side, 0, deck + kLanding),
                   travel + Vector3(side, 0, deck + kLanding)},
                  travel + kForward * deck);
    ferry.Add<Platform_Moving>();
    auto& motion = ferry.Require<PlatformMobile>();
    const Vector3 away = motion.finishPositionOffset;
    AddBar(paver, kForward * (kFerryBarDepth / 2), motion, away, true);
    AddBar(paver, kForward * (deck - kFerryBarDepth / 2), motion, -away, true);
    AddDeckKerbs(paver, motion, deck);
    paver.LineTo({0, 0, deck / 2}, kBoardingSpeed);
    paver.Skip(travel);
    paver.LineTo({0, 0, deck / 2}, kBoardingSpeed);
    paver.line.HoldHere(StaysAt(ferry, ferry.Rotation() * travel, 1.3f), ferry);
    paver.Skip({0, 0, deck});
    // A ball that turns back on the far dock would roll off into the deck's way while the deck is gone.
    AddBar(paver, kForward * (kFerryBarDepth / 2), motion, -away, false);
    paver.Road({.length = kDockLength});
}

void LaySlider(Paver& paver, CourseFields& fields) {
    constexpr float kLength = 6;
    const float side = ReadSide(fields);
    const int count = fields.Integer("count", kCounts, 1);
    for (int i = 0; i < count; ++i) {
        const Vector3 travel = kRight * (i % 2 == 0 ? side : -side) * (paver.width + 1);
        LayShuttle(paver, fields, kLength, travel, 2.2f, 1.5f);
        // The deck carries the ball aside if it comes aboard as the deck sets off; the way on stays straight ahead.
        paver.FixView({{-paver.width / 2, 0, -2}, {paver.width / 2, 0, kLength + 2}, travel + Vector3(0, 0, kLength)});
        paver.Guide(paver.Advance({.length = kLength}));
        paver.Road({.length = kDockLength});
    }
}

void LayBelt(Paver& paver, CourseFields& fields) {
    const float length = fields.Number("length", kLengths, 12);
    const float pace = fields.Number("pace", {-15, 15}, 4);
    const bool sideways = fields.Flag("sideways");
    paver.LevelOut();
    if (sideways) paver.FixViewAhead(length + 2);
    // It always runs the way that its arrows point.
    SceneObject& belt = paver.Site("Belt", {0, 0, length / 2});
    belt.SetLocalRotation(paver.Heading() * Euler(0, (sideways ? 90 : 0) + (pace < 0 ? 180 : 0), 0));
    MakeDeck(belt, sideways ? length : paver.width, sideways ? paver.width : length, paver.look.belt,
             paver.look.moverTrim);
    Drive(belt);
    belt.Add<Conveyor>().speed = std::abs(pace);
    paver.Guide(paver.Advance({.length = length}));
}

void LaySeesaw(Paver& paver, CourseFields& fields) {
    const float length = fields.Number("length", {4, 30}, 12);
    const float angle = fields.Number("angle", {1, 20}, 6);
    // However it is tipped, the ball steps down on to it and down off it.
    const Vector3 step = kDown * (length / 2 * std::sin(Radians(angle)) + 0.05f);
    paver.LevelOut();
    paver.Skip(step);
    SceneObject& plank = AddDeck(paver, "Seesaw", length, paver.look.mover);
    Drive(plank);
    auto& balance = plank.Add<PlatformBalance>();
    balance.angleLimit = angle;
    balance.autoMovement = true;
    balance.autoMovementSpeed = fields.Number("pace", {1, 40}, 8);
    const MeshPtr axle = MeshBuilder().At(kZero, Euler(0, 0, 90)).AddCapsule(0.4f, paver.width + 1.4f, 12).Build();
    AddShape(plank, kDown * 0.5f, axle, paver.look.steel);
    paver.Guide(paver.Advance({.length = length}));
    paver.Skip(step);
    paver.Road({.length = 10});
}

void LayFragile(Paver& paver, CourseFields& fields) {
    constexpr float kTileLength = 4;
    const float fade = fields.Number("fade", {0.3f, 10}, 1.2f);
    paver.LevelOut();
    for (int tile = fields.Integer("count", kCounts, 4); tile > 0; --tile) {
        AddDeck(paver, "Tile", kTileLength, paver.look.fragile).Add<PlatformTemporary>().fadeTime = fade;
        paver.Guide(paver.Advance({.length = kTileLength}));
    }
}

}  // namespace orb::maps
