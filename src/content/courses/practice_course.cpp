/*
 * Builds the practice course from a fixed list of pieces. A local Paver keeps the position, yaw
 * and pitch where the last piece ended; each piece starts there, moves them on and extends the
 * racing line at the height of the ball's centre. The order of calls is therefore the layout, and
 * Mark places gates and checkpoints by measuring back from the latest end.
 */
#include "content/courses/practice_course.h"

#include "content/courses/racing_line.h"
#include "content/stage/course_fittings.h"
#include "content/stage/play_rig.h"
#include "content/stage/surfaces.h"
#include "engine/assets/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "engine/render/texture.h"
#include "play/course/check_point_on_contact.h"
#include "play/course/checkpoint_instant.h"
#include "play/layers.h"

namespace orb {
namespace {

constexpr float kWidth = 5;
// Advance takes two steps to a unit, so a kerb rod spans 2 units of road.
constexpr size_t kKerbSteps = 4;
constexpr float kHalf = kWidth / 2;

// Light where both coordinates fall in the same half and dark elsewhere, which makes a two by two
// check. The lambdas hold the colours by value, because the texture keeps the painter after this
// call returns.
MaterialPtr Tiles(const Color& light, const Color& dark) {
    const auto tile = [=](Vector2 uv) { return (uv.x < 0.5f) == (uv.y < 0.5f) ? light : dark; };
    const auto paint = [tile] { return Bitmap::Generate(64, 64, tile); };
    return MakeMaterial({.texture = std::make_shared<Texture>(64, 64, paint, kSurfaceTexture)});
}

/// Lays pieces end to end.
class Paver {
public:
    explicit Paver(SceneObject& root) : root_(root), line_(root.Add<RacingLine>()) { line_.LineTo(kUp * kBallRadius); }

    /// An object `back` units before the end of what has been laid.
    SceneObject& Mark(std::string name, float back) {
        // Measures straight back along the present heading and at the present height, so the last
        // `back` units should be straight and level. After a first road of 32, 28 back is 4 units
        // from the start.
        const Quaternion rotation = Euler(0, yaw_, 0);
        return root_.AddChild(std::move(name), position_ - rotation * kForward * back).SetLocalRotation(rotation);
    }

    /// Turns by `turn` degrees and tips down by `tip` degrees on the way.
    SceneObject& Road(float length, float turn = 0, float tip = 0) {
        const auto path = Advance(length, turn, tip);
        const Profile edge{{kHalf, 0}, {kHalf, -0.6f}, {-kHalf, -0.6f}, {-kHalf, 0}};
        MeshBuilder builder;
        // The top is submesh 0 and the sides and underside are submesh 1, in the order of the
        // materials given to the renderer below. Ice relies on this when it replaces materials[0].
        builder.AddSweep({{-kHalf, 0}, {kHalf, 0}}, path, {0.4f, 0.4f}).InSubmesh(1).AddSweep(edge, path);
        const MeshPtr mesh = builder.Build();

        SceneObject& road = root_.AddChild("Road").SetLayer(layer::kFloor);
        road.Add<MeshRenderer>(mesh, std::vector{tiles_, trim_}).castShadows = false;
        road.Add<MeshCollider>(mesh);
        // Straight rods follow a bend as chords: 32 units turning 60 degrees get 16 to a side,
        // 3.75 degrees apart. Lengths that are multiples of 2 are kerbed right to their end.
        for (size_t i = kKerbSteps; kerbs && i < path.size(); i += kKerbSteps) {
            for (const float x : {-kHalf, kHalf}) {
                Kerb(TransformPoint(path[i - kKerbSteps], {x, kBallRadius, 0}),
                     TransformPoint(path[i], {x, kBallRadius, 0}));
            }
        }
        return road;
    }

    void Ice(float length) {
        SceneObject& ice = Road(length);
        ice.tag = tag::kSlippery;
        ice.Require<MeshRenderer>().materials[0] = Tiles(Color::Hex(0xd9f4ff), Color::Hex(0xbfe8ff));
        ice.Require<Collider>().material = kIce;
    }

    void Gap(float length, float drop) {
        // The drop is added to a level move, whatever the pitch of the road before it, and the
        // next piece starts level.
        position_ += Euler(0, yaw_, 0) * kForward * length + kDown * drop;
        pitch_ = 0;
        line_.FlyTo(position_ + kUp * kBallRadius);
    }

    /// The kerbs before them close in, and so lead the ball on.
    void Rails(float length) {
        constexpr float kRadius = 0.16f;
        constexpr float kOffset = 0.45f;
        constexpr float kFunnel = 16;
        // So that the ball rides at the height that it has on the road.
        const float height = kBallRadius - std::sqrt(Square(kBallRadius + kRadius) - Square(kOffset));
        const Quaternion heading = Euler(0, yaw_, 0);
        const auto at = [&](float x, float y, float z) { return position_ + heading * Vector3(x, y, z); };
        for (const float side : {-1.0f, 1.0f}) {
            // The funnel lies over road that is already laid, so the last 16 units must be
            // straight and level. It narrows to 0.68 either side of the middle, 1.08 clear between
            // the rods, and runs 1 unit past the road's end on to the rails.
            Kerb(at(side * kHalf, kBallRadius, -kFunnel), at(side * 0.68f, kBallRadius, -2));
            Kerb(at(side * 0.68f, kBallRadius, -2), at(side * 0.68f, kBallRadius, 1));
            // The extra unit carries the rails over the start of the next road.
            Rod(at(side * kOffset, height, 0), at(side * kOffset, height, length + 1), kRadius);
        }
        // `at` reads position_ afresh at each call, so this has to wait until the kerbs and rails
        // are placed.
        position_ = at(0, 0, length);
        line_.LineTo(position_ + kUp * kBallRadius, 9);
    }

    bool kerbs = false;  ///< Whether the road gets a guard rail on either side.

private:
    Collider& Rod(const Vector3& from, const Vector3& to, float radius) {
        // The span counts both round ends, so the centres of the caps lie on `from` and `to`. Rods
        // that share an end point then join without a notch.
        const float span = distance(from, to) + 2 * radius;
        SceneObject& rod = root_.AddChild("Rod", (from + to) / 2.0f).SetLocalRotation(FromToRotation(kUp, to - from));
        rod.SetLayer(layer::kPipe).isStatic = true;
        rod.Add<MeshRenderer>(MeshBuilder().AddCapsule(radius, span, 10).Build(), trim_);
        return rod.Add<CapsuleCollider>(radius, span);
    }

    void Kerb(const Vector3& from, const Vector3& to) { Rod(from, to, 0.14f).material = kDeadSlick; }

    std::vector<Matrix4> Advance(float length, float turn, float tip) {
        const int steps = static_cast<int>(length * 2);
        // The path begins with the pose where the last piece ended, so that pieces meet, and holds
        // one pose more than there are steps.
        std::vector path{Compose(position_, Euler(pitch_, yaw_, 0))};
        for (int i = 0; i < steps; ++i) {
            // Each step moves along the heading halfway through its turn, which keeps the chords
            // true to the curve. For 60 degrees over 32 units there are 64 steps of 0.94 degrees,
            // each laid at 0.47 past the heading before it.
            position_ += Euler(pitch_ + tip / steps / 2, yaw_ + turn / steps / 2, 0) * kForward * (length / steps);
            pitch_ += tip / steps;
            yaw_ += turn / steps;
            path.push_back(Compose(position_, Euler(pitch_, yaw_, 0)));
            line_.LineTo(position_ + kUp * kBallRadius);
        }
        return path;
    }

    SceneObject& root_;
    RacingLine& line_;
    MaterialPtr tiles_ = Tiles(Color::Hex(0xffe2b0), Color::Hex(0xf3c583));
    MaterialPtr trim_ = MakeMaterial({.color = Color::Hex(0x12b8c4), .gloss = 0.4f});
    Vector3 position_;
    float yaw_ = 0;
    float pitch_ = 0;
};

void AddContactCheckpoint(SceneObject& object, int number) {
    // Centred one unit up, the trigger reaches from 0.5 below the road to 2.5 above it, over the
    // full width.
    object.Add<BoxCollider>(Vector3{kWidth, 3, 2}, kUp).SetTrigger(true);
    auto& checkpoint = object.Add<CheckPointOnContact>();
    checkpoint.checkPointNumber = number;
    // Just over a ball's radius up, so that a ball put there starts clear of the surface.
    checkpoint.spawnPointObject = object.AddChild("Spawn", {0, kBallRadius + 0.05f, 0});
}

void BuildPracticeCourse(SceneObject& root) {
    Paver paver(root);
    paver.Road(32);
    paver.Mark("Level Start", 28);
    paver.kerbs = true;
    paver.Road(32, 60);
    paver.Road(10);
    BuildCheckpointGate(paver.Mark("Checkpoint", 5), kWidth, kTallBeamClearance).checkPointNumber = 1;

    // Down to 14 degrees, on at that slope, then back by 28 to end 14 degrees upwards: the ramp
    // for the gap that follows.
    paver.Road(8, 0, 14);
    paver.Road(8);
    paver.Road(10, 0, -28);
    paver.Gap(5, 1.5f);
    paver.Road(30);
    AddContactCheckpoint(paver.Mark("Landing", 12), 2);

    paver.Ice(16);
    paver.Road(16);
    paver.Rails(14);
    paver.Road(16);
    BuildFinish(paver.Mark("Level Finish", 3), kWidth);
    // Comes last, when every piece of the course hangs under the root.
    BatchStaticMeshes(root);
}

}  // namespace

Template PracticeCourse() {
    return {"Practice", BuildPracticeCourse};
}

}  // namespace orb
