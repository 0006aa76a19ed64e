/*
 * Lays the segments that mark the stages of a course, from the start and its checkpoints to the
 * finish or the bonus zones, as well as portals and prize offers. Offsets count from where the
 * paver stands, so a site has to be placed before the Road or Skip that carries the paver past it.
 * What the running level needs to find again, such as the start and the checkpoints, is stored in
 * `paver.map`.
 */
#include <fmt/format.h>

#include "content/courses/meta/parts.h"
#include "content/courses/meta/segments.h"
#include "content/kit/kit.h"
#include "content/stage/course_fittings.h"
#include "content/stage/play_rig.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "level/map/level_map.h"
#include "level/map/map_pieces.h"
#include "play/course/checkpoint_instant.h"

namespace orb::maps {
namespace {

// Lifts a marker from the road's surface to the height of the ball's centre, with 0.05 to spare.
constexpr Vector3 kSpawnLift{0, kBallRadius + 0.05f, 0};

/// A glimpse of the sky beyond a portal: a whirl that is clear in the middle, so that the road shows through.
std::shared_ptr<Texture> Whirl(const Color& color) {
    // The angle times 3 makes three arms, and joins up without a seam where atan2 jumps by a full
    // turn; the distance times 9 twists them. Alpha grows with the square of the distance, from 0
    // in the middle through about 0.21 halfway to 0.85 at the rim. Beyond the rim it is 0, which
    // makes a square face look round.
    const auto texel = [color](Vector2 uv) {
        const Vector2 at = uv * 2.0f - 1.0f;
        const float arms = 0.5f + 0.5f * std::sin(3 * std::atan2(at.y, at.x) + 9 * length(at));
        return Lerp(color, kWhite, 0.5f * arms).WithAlpha(length(at) < 1 ? 0.85f * Square(length(at)) : 0);
    };
    return std::make_shared<Texture>(
        128, 128, [texel] { return Bitmap::Generate(128, 128, texel); }, kSurfaceTexture);
}

void AddZone(Paver& paver, int multiplier, float length) {
    constexpr uint32_t kColors[] = {0x38b6ff, 0x2fe06f, 0xffc21a, 0xff8a2b, 0xff5d9e, 0x9b6bff};
    // The colours repeat after six: multipliers 2 and 8 both get the third one.
    const MaterialPtr paint = MakeMaterial({.color = Color::Hex(kColors[multiplier % std::size(kColors)])});
    SceneObject& zone = paver.Site("Zone", {0, 0, length / 2});
    MakeDeck(zone, paver.width, length, paint, paver.look.moverTrim).Add<Bonus_Map>().id = multiplier;

    SceneObject& sign = zone.AddChild("Sign", {0, 0.05f, 0});
    Canvas::AddTo(sign, {.mode = CanvasMode::World}).Transform().SetSize({200, 120});
    // The scale brings the canvas of 200 by 120 down to 9 by 5.4 in the world, and the turn lays
    // it flat on the zone.
    sign.SetLocalScale(Vector3(0.045f)).SetLocalRotation(Euler(90, 0, 0));
    kit::Label(sign, fmt::format("x{}", multiplier), kit::type::kTitle).Fill();
    paver.Skip({0, 0, length});
}

}  // namespace

void LayStart(Paver& paver, CourseFields& fields) {
    constexpr float kRoomBehind = 7;
    // Going back 7 and then paving 7 returns the paver to where it began, so the start marker has
    // road behind it as well as ahead.
    paver.Skip({0, 0, -kRoomBehind});
    const Stretch behind = paver.Advance({.length = kRoomBehind});
    paver.Pave(behind);
    // Closed behind: a ball that the first drags turn round, or that bounces back off what stands near the start,
    // stops there instead of rolling off the back of the road.
    const Section& back = behind.front();
    const Vector3 across[] = {back.At(back.left, kBallRadius), back.At(back.right, kBallRadius)};
    paver.Kerb(across);
    for (const float x : {back.left, back.right}) {
        paver.Trim()
            .At(back.At(x, 0.15f), LookRotation(Vector3(back.pose[2]), Vector3(back.pose[1])))
            .AddBox({0.12f, 0.7f, 0.12f});
    }
    paver.map.start_Pos = paver.Site("Start", kSpawnLift);
    paver.Road({.length = fields.Number("length", kLengths, 14)});
}

void LayCheckpoint(Paver& paver, CourseFields&) {
    paver.LevelOut();
    CheckpointInstant& checkpoint =
        BuildCheckpointGate(paver.Site("Checkpoint", {0, 0, 4}), paver.width, kTallBeamClearance);
    paver.map.Listcheckpoint.emplace_back(checkpoint);
    // Numbered after it is added, so the first checkpoint is 1 and the numbers follow the order of
    // the segments.
    checkpoint.checkPointNumber = static_cast<int>(paver.map.Listcheckpoint.size());
    paver.Road({.length = 14});
}

void LayFinish(Paver& paver, CourseFields&) {
    constexpr float kLength = 18;
    paver.LevelOut();
    // A row of hazards turns the kerbs off and leaves them off, so the finish turns them on again
    // for itself.
    paver.hasKerbs = true;
    paver.map.pos_Prefinish = paver.Site("Before Finish", kSpawnLift + kForward * 3.0f);
    BuildFinish(paver.Site("Level Finish", {0, 0, kLength - 3}), paver.width);
    paver.Road({.length = kLength});
}

void LayMultipliers(Paver& paver, CourseFields& fields) {
    constexpr float kZoneLength = 5;
    constexpr float kSlope = 18;
    constexpr Vector3 kToFirstZone{0, -4, 0.5f};
    const std::vector<float> multipliers = fields.Numbers("zones", {1, 100});
    // A missing field also gives an empty list, so this refuses both cases before anything is
    // laid.
    if (multipliers.empty()) fields.Refuse("zones", "must list a multiplier or more");
    paver.map.levelbonus = true;
    paver.map.pos_Prefinish = paver.Site("Before Finish", kSpawnLift);
    paver.Road({.length = 12, .slope = kSlope});
    // These two points are fixed, not planned as LayJump's are. The second lies 20 ahead, which is
    // 19.5 past the start of the first zone and so within the fourth, if there are that many.
    paver.line.FlyTo(paver.Ahead({0, 1.5f, 8}), paver.speed);
    paver.line.FlyTo(paver.Ahead({0, kToFirstZone.y, 20}), paver.speed);

    // Doubled after the ramp is paved, so that the ramp keeps the road's width while the zones and
    // the backstop get twice that. The paver keeps the new width afterwards.
    paver.width *= 2;
    paver.Skip(kToFirstZone);
    // The cast drops any fraction: 2.5 becomes a zone of 2.
    for (const float multiplier : multipliers) AddZone(paver, static_cast<int>(multiplier), kZoneLength);
    // The fastest ball drops from here on to the last zone.
    AddBlock(paver.Site("Backstop"), {0, 4, 0.3f}, {paver.width, 9, 0.6f}, paver.look.wall);
}

void LayPortal(Paver& paver, CourseFields& fields) {
    paver.LevelOut();
    // The ring reaches 1.2 past the road on either side, but never shrinks below 3.6: a road 4
    // wide gets 3.6, one 6 wide gets 4.2.
    const float radius = std::max(paver.width / 2 + 1.2f, 3.6f);
    SceneObject& site = paver.Site("Portal", {0, 1.5f, 6});
    site.Add<BoxCollider>(Vector3{2 * radius, 2 * radius, 0.5f}).SetTrigger(true);
    auto& portal = site.Add<PorTaLV>();
    portal.isIn = fields.Flag("back");
    portal.map1 = Whirl(Color::Hex(0x7a3cff));
    portal.map2 = Whirl(Color::Hex(0x38b6ff));
    portal.m_Portal = MakeMaterial({.lit = false, .doubleSided = true, .blend = Blend::Alpha});

    MeshBuilder veil;
    // A plain square as wide as the ring; the whirls' clear corners keep it from showing outside.
    veil.AddQuad({-radius, -radius, 0}, {-radius, radius, 0}, {radius, radius, 0}, {radius, -radius, 0});
    auto& face = AddShape(site, kZero, veil.Build(), portal.m_Portal).Require<MeshRenderer>();
    face.castShadows = false;
    // The camera goes through it after the ball; drawn right at the eye, it washed out the whole picture.
    face.clearance = 1;
    // The portal gets the same material that its face is drawn with, along with both whirls.
    portal.face = face;
    AddShape(site, kZero, MeshBuilder().At(kZero, Euler(90, 0, 0)).AddTorus(radius, 0.3f, 32, 8).Build(),
             paver.look.gold);
    paver.Road({.length = 12});
}

void LayOffer(Paver& paver, CourseFields& fields) {
    constexpr const char* kAddresses[] = {"MapBonus/Coins", "MapBonus/Slots", "MapBonus/Card"};
    // The index picks the address, so the words must stay in the order of `kAddresses`. The field
    // is read before the check below, so a missing or unknown prize is refused even where no offer
    // is registered.
    const char* address = kAddresses[fields.Choice("prize", {"coins", "slots", "card"})];
    paver.LevelOut();
    // Only the meta game has offers to make; a map that is played on its own goes without.
    if (Assets::IsRegistered(address)) Assets::Load<Template>(address)->Instantiate(&paver.Site("Offer", {0, 0, 14}));
    paver.Road({.length = 26});
}

}  // namespace orb::maps
