/*
 * Lays the segments that end in a jump. Each builds its run-up, then hands LayJump a function that
 * turns a speed into a take-off velocity. LayJump has PlanJump search for the slowest speed that
 * clears the gap, refuses the file if there is none, and lays the line, the gap and the landing.
 */
#include "content/courses/meta/parts.h"
#include "content/courses/meta/segments.h"
#include "content/stage/play_rig.h"
#include "engine/physics/collider.h"
#include "level/platforms/trampoline.h"

namespace orb::maps {
namespace {

/// Leaves a gap after the road's end, and lays the line through the air from `before` that end, and the landing.
void LayJump(Paver& paver, CourseFields& fields, float before, const Launch& launch) {
    const Vector3 way(0, fields.Number("rise", {-20, 20}, -1), fields.Number("gap", {1, 40}));
    // The edge is measured from the take-off, not from the road's end. A trampoline takes off 2.4
    // before that end, so a gap of 10 puts the edge at 12.4 and the first aim at 12.4 + 0.4 * 12.4
    // = 17.36.
    const auto jump = PlanJump({way.z + before, way.y}, launch);
    if (!jump) fields.Refuse("gap", "cannot be jumped: shorten it, or lower its far side");

    paver.LineTo({0, 0, 0.01f - before}, jump->speed);
    for (const Vector2& point : jump->flight) {
        // Subtracting `before` turns a distance from the take-off into one from the road's end,
        // where the paver still stands. Hence the line and the hoop come before Skip.
        paver.line.FlyTo(paver.Ahead({0, point.y + kBallRadius, point.x - before}), jump->speed);
    }
    if (fields.Flag("hoop")) {
        // The middle point by count, which is halfway through the flight in time and not always
        // its highest point.
        const Vector2 top = jump->flight[jump->flight.size() / 2];
        MeshPtr hoop = MeshBuilder().At(kZero, Euler(90, 0, 0)).AddTorus(3.6f, 0.22f, 28, 8).Build();
        AddShape(paver.Site("Hoop", {0, top.y + 1.8f, top.x - before}), kZero, std::move(hoop), paver.look.gold);
    }
    paver.Skip(way);
    paver.Road({.length = fields.Number("landing", {8, kLengths.max}, 22)});
}

}  // namespace

void LayGap(Paver& paver, CourseFields& fields) {
    paver.LevelOut();
    paver.Road({.length = 6});
    // Nothing lifts the ball here, so "rise" has to be below 0: at 0 or more, no speed reaches the
    // landing and the gap is refused.
    LayJump(paver, fields, 0, [](float speed) { return Vector2(speed, 0); });
}

void LayRamp(Paver& paver, CourseFields& fields) {
    const float slope = fields.Number("slope", {5, 30}, 14);
    paver.Road({.length = 12, .slope = slope});
    const Vector2 direction(std::cos(Radians(slope)), std::sin(Radians(slope)));
    LayJump(paver, fields, 0, [=](float speed) { return direction * speed; });
}

void LayTrampoline(Paver& paver, CourseFields& fields) {
    constexpr float kPadLength = 2.5f;
    constexpr float kRunUp = 6;
    const float force = fields.Number("force", {4, 25}, 10);
    paver.LevelOut();
    paver.Road({.length = kRunUp});
    // As wide as the road, so that no ball rolls past it into the gap.
    SceneObject& site = paver.Site("Trampoline", {0, 0, kPadLength / 2});
    site.Add<BoxCollider>(Vector3{paver.width, 0.4f, kPadLength - 1}).SetTrigger(true);
    auto& trampoline = site.Add<Trampoline>();
    trampoline.force = force;
    trampoline.trampoline = AddShape(
        site, kZero, MeshBuilder().AddBox({paver.width - 0.3f, 0.12f, kPadLength - 0.3f}).Build(), paver.look.spring);
    paver.Pave(paver.Advance({.length = kPadLength}));
    // The speed changes how far the ball goes but not how long it flies, since `force` alone sets
    // the upward part.
    LayJump(paver, fields, kPadLength - 0.1f, [=](float speed) { return Vector2(speed, force); });
}

}  // namespace orb::maps
