/*
 * Builds rows of obstacles that swing or slide across the road. Each public function reads its
 * fields, then hands LayHazards a callback that fits out one site with shapes, colliders and the
 * component that moves them. The callback returns a Danger, which tells whether a ball at some
 * place is in the obstacle's way some seconds ahead. It asks the moving component itself, through
 * SwingIn or PositionIn, so the forecast follows the settings that the component holds.
 */
#include "content/courses/meta/hazard.h"
#include "content/courses/meta/parts.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "level/obstacles/hammer_lac.h"
#include "level/obstacles/obstacle_controller.h"
#include "level/platforms/platform_mobile.h"

namespace orb::maps {
namespace {

constexpr float kPivotHeight = 5.4f;
constexpr Limits kPaces{0.5f, 3};
/// A swinging head can pass right in front of the camera, between it and the ball, and would fill the screen.
constexpr float kHeadClearance = 1.5f;

/// Out of the picture while the camera is within `kHeadClearance` of it.
void KeepClear(SceneObject& shape) {
    shape.Require<MeshRenderer>().clearance = kHeadClearance;
}

/// How far the clock of a swinging obstacle goes in some seconds.
float SwingTime(float seconds) {
    // Seconds divided by the step length give a count of steps, and the clock gains kSwingTick in
    // each. SwingIn is asked in this clock's units, not in seconds.
    return seconds * kSwingTick / Time::Step();
}

/// Those in a row swing out of step with each other.
void SetSwing(Pendulum& pendulum, float pace, int index) {
    // On the hammer's arm of 4.5 this carries the head 4.5 * sin 58, about 3.8 units, to either
    // side.
    pendulum.maxAngle = 58;
    pendulum.angularSpeed = pace;
    pendulum.startAngle = 110.0f * index;
}

/// The head of a pendulum over the middle of the road, whose size is `extents` across the road and along it.
template <class P>
Danger HeadOf(Ref<SceneObject> site, Ref<P> pendulum, float arm, Vector2 extents) {
    // The ball's place across the road is not looked at: it must be near the head along the road,
    // while the head is near the road's middle. The height of the head is left out too.
    return [=](const Vector3& ball, float seconds) {
        const float sideways = arm * std::sin(Radians(pendulum->maxAngle * pendulum->SwingIn(SwingTime(seconds))));
        return std::abs(site->InverseTransformPoint(ball).z) < extents.y + kBerth &&
               std::abs(sideways) < extents.x + kBerth;
    };
}

// A flat disc with square teeth turned 30 degrees off the spoke, so that a corner points outwards.
// For a radius of 0.95 the teeth sit at 0.72 and their corners reach about 0.96. The teeth do not
// scale with the radius, so another size needs other boxes.
MeshPtr SawMesh(float radius) {
    constexpr int kTeeth = 14;
    MeshBuilder mesh;
    mesh.AddCylinder(radius * 0.8f, 0.14f, kTeeth);
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const Quaternion bearing = Euler(0, 360.0f * tooth / kTeeth, 0);
        mesh.At(bearing * kForward * radius * 0.76f, bearing * Euler(0, 30, 0)).AddBox({0.34f, 0.08f, 0.34f});
    }
    return mesh.Build();
}

void AddWhine(SceneObject& saw) {
    auto& source = saw.Add<SoundSource>();
    source.SetClip(SoundClip::Load("saw"));
    source.loop = true;
    source.volume = 0.35f;
    source.spatialBlend = 1;
    source.minDistance = 5;
    source.maxDistance = 22;
    source.Play();
}

}  // namespace

void LayHammers(Paver& paver, CourseFields& fields) {
    constexpr float kRadius = 0.65f;
    constexpr float kHeadLength = 1.9f;
    // 5.4 - 0.65 - 0.25 = 4.5, which leaves 0.25 between the road and the head at its lowest.
    constexpr float kArm = kPivotHeight - kRadius - 0.25f;
    const float pace = fields.Number("pace", kPaces, 1.5f);
    LayHazards(paver, fields, kRadius, [&](SceneObject& site, int index) {
        AddGantry(site.AddChild("Frame", {0, 0, 1}), paver.width + 0.5f, kPivotHeight, paver.look.steel);
        SceneObject& pivot = site.AddChild("Hammer", {0, kPivotHeight, 0});
        auto& hammer = pivot.Add<Hammer_Lac>();
        SetSwing(hammer, pace, index);
        // The arm is built along the pivot's -z, so without a pose it would lie level along the
        // road. SetSwing has to come first, since the pose is worked out from its values.
        pivot.SetLocalRotation(hammer.PoseAt(hammer.maxAngle * hammer.SwingIn(0)));
        Drive(pivot);
        AddHitSound(pivot, "hit_hammer");

        MeshBuilder shaft;
        // The capsule is the axle: it reaches 1.3 to either side of the pivot along the road, and
        // so meets the frame that stands 1 unit further on.
        shaft.At({0, 0, -kArm / 2}, Euler(90, 0, 0)).AddCylinder(0.13f, kArm, 10).At(kZero).AddCapsule(0.28f, 2.6f, 10);
        KeepClear(AddShape(pivot, kZero, shaft.Build(), paver.look.steel));
        const MeshPtr head = MeshBuilder().At(kZero, Euler(0, 0, 90)).AddCylinder(kRadius, kHeadLength, 18).Build();
        SceneObject& striped = AddShape(pivot, {0, 0, -kArm}, head, paver.look.hazardStripes);
        striped.Add<BoxCollider>(Vector3{kHeadLength, 1.2f, 1.2f});
        KeepClear(striped);
        return HeadOf(site, Ref(&hammer), kArm, {kHeadLength / 2, kRadius});
    });
}

void LayWreckers(Paver& paver, CourseFields& fields) {
    constexpr float kRadius = 1;
    constexpr float kArm = kPivotHeight - kRadius - 0.1f;
    const float pace = fields.Number("pace", kPaces, 1.3f);
    LayHazards(paver, fields, kRadius, [&](SceneObject& site, int index) {
        // The ball swings in the gantry's own plane, so the frame must be wider than the swing. It
        // is at least 2 * (4.3 + 0.5) = 9.6, or 4.8 to a side, while the ball reaches 4.3 * sin 58
        // + 1, about 4.65.
        AddGantry(site, std::max(paver.width + 0.5f, 2 * (kArm + kRadius / 2)), kPivotHeight, paver.look.steel);
        SceneObject& pivot = site.AddChild("Wrecking Ball", {0, kPivotHeight, 0});
        // The component sits on the site and turns the pivot through rotateRigidbody. The chain is
        // built straight down, so the pivot needs no starting pose.
        auto& wrecker = site.Add<ObstacleWreckingBall>();
        SetSwing(wrecker, pace, index);
        wrecker.rotateRigidbody = Drive(pivot);
        AddHitSound(pivot, "hit_wrecking_ball");

        MeshBuilder chain;
        for (int link = 0; link < 7; ++link) {
            // Each link is turned a quarter against the last. Stretched by 1.5 it is 0.66 long at
            // a spacing of 0.5, so neighbours overlap, and the seventh ends inside the ball.
            chain.At({0, -0.5f * link - 0.15f, 0}, Euler(90, 90.0f * link, 0), {1, 1, 1.5f})
                .AddTorus(0.17f, 0.05f, 8, 4);
        }
        KeepClear(AddShape(pivot, kZero, chain.Build(), paver.look.steel));
        SceneObject& head =
            AddShape(pivot, kDown * kArm, MeshBuilder().AddSphere(kRadius, 20).Build(), paver.look.hazard);
        head.Add<SphereCollider>(kRadius);
        KeepClear(head);
        return HeadOf(site, Ref(&wrecker), kArm, {kRadius, kRadius});
    });
}

void LaySaws(Paver& paver, CourseFields& fields) {
    constexpr float kRadius = 0.95f;
    const float pace = fields.Number("pace", kPaces, 1.2f);
    // The blade's centre goes past the road's edge by 0.6 or more. Roads of 5 or narrower share
    // the least travel, 3.1.
    const float travel = std::max(paver.width / 2 + 0.6f, 3.1f);
    LayHazards(paver, fields, kRadius, [&](SceneObject& site, int index) {
        // Set 0.13 down, a box 0.3 high shows 0.02 above the surface, enough to be seen over the
        // road.
        const MeshPtr slot = MeshBuilder().AddBox({2 * travel + 0.6f, 0.3f, 0.4f}).Build();
        AddShape(site, kDown * 0.13f, slot, paver.look.moverTrim).isStatic = true;
        SceneObject& blade = AddShape(site, kUp * 0.5f, SawMesh(kRadius), paver.look.steel);
        blade.Add<SphereCollider>(kRadius * 0.9f);
        AddShape(blade, kDown * 0.15f, MeshBuilder().AddCapsule(0.28f, 0.9f, 10).Build(), paver.look.hazard);
        auto& saw = site.Add<ObstacleMoveableSaw>();
        saw.moveRigidbody = Drive(blade);
        saw.lateralOffset = travel;
        // Every other blade starts from the middle, so that neighbours are out of step.
        saw.startLateral = index % 2 == 0 ? travel : 0;
        saw.speed = pace;
        AddHitSound(blade, "hit_saw");
        AddWhine(site);
        // The Danger outlives this callback, and a plain [=] would copy the objects behind the two
        // references, hence the Refs. Unlike HeadOf, this test takes the ball's own place across
        // the road into account.
        return [=, site = Ref(&site), saw = Ref(&saw)](const Vector3& ball, float seconds) {
            const Vector3 place = site->InverseTransformPoint(ball);
            return std::hypot(place.x - saw->lateralOffset * saw->SwingIn(SwingTime(seconds)), place.z) <
                   kRadius + kBerth;
        };
    });
}

void LayPistons(Paver& paver, CourseFields& fields) {
    constexpr float kDepth = 1.6f;
    const float pace = fields.Number("pace", {1, 10}, 5);
    const Vector3 size(paver.width, 1.1f, kDepth);
    LayHazards(paver, fields, kDepth / 2, [&](SceneObject& site, int index) {
        const float side = index % 2 == 0 ? -1 : 1;
        // On a road 5 wide the ram rests with its centre at 4.7 and its face at 2.2, just inside
        // the edge at 2.5. The 0.02 keeps it from scraping the road.
        const Vector3 rest(side * (size.x - 0.3f), size.y / 2 + 0.02f, 0);
        const MeshPtr sleeve = MeshBuilder().AddBox(size + Vector3(0, 0.6f, 0.5f)).Build();
        AddShape(site, rest + kRight * side * 0.3f, sleeve, paver.look.moverTrim).isStatic = true;
        SceneObject& ram = AddBlock(site, rest, size, paver.look.hazardStripes);
        Drive(ram);
        auto& motion = ram.Add<PlatformMobile>();
        // The stroke is 4.2 on a road 5 wide: the centre ends at 0.5 and the face at -2, which
        // leaves half a unit open at the far edge.
        motion.finishPositionOffset = site.Right() * -side * (size.x - 0.8f);
        motion.speed = pace;
        motion.pause = 1.3f;
        motion.delay = 0.7f * index;
        return [site = Ref(&site), motion = Ref(&motion), size](const Vector3& ball, float seconds) {
            // Both points are brought into the site's frame, so the box test holds whichever way
            // the road heads.
            const Vector3 apart =
                site->InverseTransformPoint(ball) - site->InverseTransformPoint(motion->PositionIn(seconds));
            return std::abs(apart.x) < size.x / 2 + kBerth && std::abs(apart.z) < size.z / 2 + kBerth;
        };
    });
}

}  // namespace orb::maps
