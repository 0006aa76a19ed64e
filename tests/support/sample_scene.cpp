/*
 * Builds a course procedurally around one curve: TrackPoint gives its place for a distance z,
 * TrackPose adds the direction, and PlaceOnTrack puts objects into that frame. The track, coins,
 * bumpers, hoops, ball and camera all follow this curve, so changing it moves them together.
 * Meshes and textures are generated in code, and the ball's motion is a function of the clock
 * alone.
 */
#include "support/sample_scene.h"

#include "engine/assets/mesh_builder.h"
#include "engine/assets/primitives.h"
#include "engine/render/draw_list_renderer.h"
#include "engine/render/effect_textures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/render/static_batch.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace orb {
namespace {

constexpr float kTrackLength = 220;
constexpr float kPieceLength = 20;
constexpr float kHalfWidth = 2.1f;
constexpr float kBallRadius = 0.6f;
constexpr Color kGold = Color::Hex(0xffd426);

// The sideways swing widens with distance: its amplitude is 1.5 at z = 0 and 7 at z = 100. The
// height waves by 1.6 and sinks by 3 for every 100 units.
Vector3 TrackPoint(float z) {
    return {std::sin(z * 0.085f) * (1.5f + z * 0.055f), std::sin(z * 0.06f - 1) * 1.6f - z * 0.03f, z};
}

// The direction comes from two points 0.1 before and behind, so it is defined for any z, also
// beyond the ends of the track.
Matrix4 TrackPose(float z) {
    return Compose(TrackPoint(z), LookRotation(TrackPoint(z + 0.1f) - TrackPoint(z - 0.1f)));
}

// `place` is sideways, up and distance along the track. The distance is already in the pose, which
// is why the local z is 0.
SceneObject& PlaceOnTrack(SceneObject& object, const Vector3& place) {
    const Matrix4 pose = TrackPose(place.z);
    object.SetPosition(TransformPoint(pose, {place.x, place.y, 0}));
    // The third column of the pose is its forward axis.
    return object.SetRotation(LookRotation(Vector3(pose[2])));
}

MaterialPtr Patterned(Material material, int width, int height, const std::function<Color(Vector2)>& paint) {
    // Captures by value, so the generator stays valid after this function has returned.
    const auto bitmap = [=] { return Bitmap::Generate(width, height, paint); };
    material.texture = std::make_shared<Texture>(width, height, bitmap, kSurfaceTexture);
    return MakeMaterial(material);
}

// Expects coordinates that are not negative. For example (1.2, 0.4) gives 1 + 0, which is odd and
// so dark.
bool IsDarkSquare(Vector2 place) {
    return (static_cast<int>(place.x) + static_cast<int>(place.y)) % 2 == 1;
}

Color PlanksAt(Vector2 uv) {
    constexpr int kPlanks = 4;
    // With uv.y = 0.6 the product is 2.4: plank 2, at 0.4 of its width.
    const int plank = static_cast<int>(uv.y * kPlanks);
    const float across = uv.y * kPlanks - plank;
    // Both waves make whole cycles over uv.x from 0 to 1, so the pattern meets itself where the
    // texture repeats.
    const float wave = std::sin(uv.x * 2 * kPi + plank * 2.1f) + 0.3f * std::sin(uv.x * 6 * kPi + plank);
    const float grain = std::sin(across * 34 + wave * 2.4f) * std::sin(across * 11 + plank);
    // The base tones of planks 0 to 3 are 0, 0.6, 0.4 and 0.2, so neighbours differ.
    const Color wood = Lerp(Color::Hex(0xe9b273), Color::Hex(0xcf8648), plank * 3 % kPlanks * 0.2f + grain * 0.14f);
    const float seam = 1 - glm::smoothstep(0.015f, 0.05f, std::min(across, 1 - across));
    return Lerp(wood, Color::Hex(0x8f552c), seam * 0.8f);
}

/// Coloured panels that swirl from pole to pole, with white seams.
Color BallPatternAt(Vector2 uv) {
    constexpr Color kPanels[] = {Color::Hex(0xff2f6d), Color::Hex(0xffd21f), Color::Hex(0x1f8bff)};
    // Six panels go round the ball, each colour twice. For uv = (0.3, 0) the place is 1.8: panel
    // 1, and 0.2 from its nearer seam.
    const float place = Repeat(uv.x + uv.y * 0.45f, 1) * 6;
    // The sine falls to 0 at both poles, so the panels taper there and white takes over.
    const float fromSeam = (0.5f - std::abs(Repeat(place, 1) - 0.5f)) * std::sin(uv.y * kPi);
    return Lerp(kWhite, kPanels[static_cast<int>(place) % 3], glm::smoothstep(0.05f, 0.075f, fromSeam));
}

void AddTrack(SceneObject& root) {
    const std::vector materials{Patterned({}, 256, 256, PlanksAt), MakeMaterial({.color = Color::Hex(0x12b8c4)})};
    const float rail = kHalfWidth + 0.12f;
    Profile edge = Arc({rail, 0}, 0.17f, -90, 90, 5);
    // The profile closes under the track at x = 0, where the left and right halves meet.
    edge.insert(edge.end(), {{rail + 0.17f, -0.55f}, {rail - 0.2f, -0.8f}, {0, -0.8f}});
    // The first piece starts at -20, behind the ball's start, and the last one ends at 220.
    for (float start = -kPieceLength; start < kTrackLength; start += kPieceLength) {
        std::vector<Matrix4> path, mirroredPath;
        // The end is included, so neighbouring pieces share a pose and leave no gap.
        for (float z = start; z <= start + kPieceLength; z += 1) path.push_back(TrackPose(z));
        // The left rail reuses the right-hand profile with each pose turned half round. The order
        // is reversed too, so the path still advances along the turned poses' forward axis.
        for (const Matrix4& pose : path)
            mirroredPath.insert(mirroredPath.begin(), pose * Compose(kZero, Euler(0, 180, 0)));

        MeshBuilder builder;
        builder.AddSweep({{-kHalfWidth, 0}, {0, 0}, {kHalfWidth, 0}}, path, {0.24f, 0.29f});
        // Submesh numbers follow the order of `materials`: planks for 0, the plain colour for 1.
        builder.InSubmesh(1).AddSweep(edge, path).AddSweep(edge, mirroredPath);
        root.AddChild("Track").Add<MeshRenderer>(builder.Build(), materials).castShadows = false;
    }
}

void AddCoins(SceneObject& root) {
    // The colour is set after the rim, so it tints only the two faces. One mesh and one material
    // serve all coins, which is what allows instancing.
    const MeshPtr mesh = MeshBuilder()
                             .At(kZero, Euler(90, 0, 0))
                             .AddLathe({{0.27f, 0.07f}, {0.36f, 0.06f}, {0.36f, -0.06f}, {0.27f, -0.07f}}, 16)
                             .Colored({1, 0.85f, 0.2f})
                             .AddLathe({{0, 0.05f}, {0.17f, 0.04f}, {0.27f, 0.07f}}, 16)
                             .AddLathe({{0.27f, -0.07f}, {0.17f, -0.04f}, {0, -0.05f}}, 16)
                             .Build();
    const MaterialPtr gold =
        MakeMaterial({.color = kGold, .gloss = 0.8f, .metallic = 0.7f, .emission = Color::Hex(0x241200)});
    for (int i = 0; i < 60; ++i) {
        const int group = i / 5;
        // Coins come in fives, 2.2 apart, with 5 more between groups: coin 4 is at 21.8 and coin 5
        // at 29.
        const float z = 13 + i * 2.2f + static_cast<float>(group * 5);
        SceneObject& coin = PlaceOnTrack(root.AddChild("Coin"), {std::sin(z * 0.3f + 2.6f) * 1.1f, 0.7f, z});
        coin.Rotate(Euler(0, 35 * std::sin(i * 0.9f + 1), 0)).Add<MeshRenderer>(mesh, gold).receiveShadows = false;
    }
}

void AddObstacles(SceneObject& root) {
    const MeshPtr bumper = MeshBuilder()
                               .Colored(Color::Hex(0xff5a2b))
                               .AddCapsule(0.36f, 2.3f, 16)
                               .Colored(kWhite)
                               .At({0, 0.55f, 0})
                               .AddCylinder(0.375f, 0.24f, 16)
                               .Build();
    const MaterialPtr plastic = MakeMaterial({.gloss = 0.6f});
    for (int i = 0; i < 14; ++i) {
        // Bumpers alternate between left and right, from z = 16 to 126.5.
        const Vector3 place(i % 2 == 0 ? -1.45f : 1.45f, 0, 16 + i * 8.5f);
        PlaceOnTrack(root.AddChild("Bumper"), place).Add<MeshRenderer>(bumper, plastic);
    }

    const MeshPtr hoop = MeshBuilder().At(kZero, Euler(90, 0, 0)).AddTorus(3.3f, 0.3f, 48).Build();
    const MaterialPtr chequers = Patterned({.textureScale = {20, 2}}, 64, 64, [](Vector2 uv) {
        return IsDarkSquare(uv * 2.0f) ? Color::Hex(0x27306b) : kWhite;
    });
    for (const float z : {42.0f, 110.0f})
        PlaceOnTrack(root.AddChild("Hoop"), {0, 1.2f, z}).Add<MeshRenderer>(hoop, chequers);
}

MeshPtr IslandMesh() {
    MeshBuilder builder;
    builder.Colored(Color::Hex(0x7fd957))
        .AddLathe({{0, 0.16f}, {0.7f, 0.1f}, {1, 0}, {1.02f, -0.14f}, {0.9f, -0.16f}}, 12);
    builder.Colored(Color::Hex(0xc98f6b)).AddLathe({{0.95f, -0.14f}, {0.75f, -0.6f}, {0.35f, -0.95f}, {0, -1.5f}}, 7);
    for (const Vector3& tree :
         {Vector3(-0.35f, 0.45f, 0.1f), Vector3(0.3f, 0.4f, -0.25f), Vector3(0.2f, 0.5f, 0.45f)}) {
        builder.Colored(Color::Hex(0x23a869)).At(tree).AddCone(0.22f, 0.7f, 8);
    }
    return builder.Build();
}

void AddIslands(SceneObject& root) {
    const MeshPtr mesh = IslandMesh();
    const MaterialPtr material = MakeMaterial();
    // The fixed seed repeats the same layout on each run.
    Random random(5);
    for (int i = 0; i < 9; ++i) {
        const float z = 46 + i * 19;
        // The outer limit grows from 14 to 46 as the track swings wider.
        const Vector3 aside((i % 2 == 0 ? 1 : -1) * random.Range(10.0f, 14.0f + i * 4), random.Range(-17.0f, -5.0f), 0);
        // The factor 0 drops the track's sideways swing, so `aside` is measured from the centre
        // line x = 0.
        SceneObject& island = root.AddChild("Island", TrackPoint(z) * Vector3(0, 1, 1) + aside);
        island.SetLocalScale(kOne * random.Range(2.2f, 4.0f)).Rotate(Euler(0, i * 77, 0)).isStatic = true;
        island.Add<MeshRenderer>(mesh, material).castShadows = false;
    }
    // Comes after the loop, when the islands have their final places, scales and static marks.
    BatchStaticMeshes(root);
}

/// Bounds along the first stretch of the track, over and over, with the camera behind.
class SampleBall final : public Component {
public:
    // AddBall must fill both references before the first frame, which uses them unchecked.
    Ref<SceneObject> model;
    Ref<SceneObject> camera;

    void OnFrame() override {
        // Each loop lasts 4 seconds and covers z from 0 to 32, then jumps back to the start.
        const float time = Repeat(static_cast<float>(Time::Now()), 4);
        const float z = time * 8;
        // Negative parts of the sine become 0, which keeps the ball on the track. It hops twice
        // per loop, first from about 0.67 to 1.54 seconds, and is grounded at both ends of the
        // loop.
        const float hop = std::max(std::sin(time * 3.6f - 2.4f), 0.0f) * 0.7f;
        PlaceOnTrack(Object(), {std::sin(z * 0.55f - 3.2f) * 0.55f, kBallRadius + hop, z});
        // Distance over radius is the angle of rolling without slipping: 0.6 units turn the ball
        // by one radian. Only the child model rolls, so the object with the trail and particles
        // does not spin.
        model->SetLocalRotation(Euler(Degrees(z / kBallRadius), 0, 25));
        camera->SetPosition(TrackPoint(z) + Vector3(0, 4.7f, -7.2f)).LookAt(TrackPoint(z + 4.2f));
    }
};

void AddEffects(SceneObject& ball) {
    auto& trail = ball.Add<TrailRenderer>();
    trail.materials = {MakeMaterial({.texture = EffectTextures::Band(), .blend = Blend::Alpha})};
    // The last alpha is 0, so the tail fades out instead of ending in an edge.
    trail.colors = {Color::Hex(0xffffff, 0.9f), Color::Hex(0x5fd8ff, 0.8f), Color::Hex(0x3d8bff, 0)};
    trail.startWidth = 0.85f;
    trail.endWidth = 0.1f;
    trail.time = 0.45f;

    const ParticleSettings sparkles{.loop = true,
                                    .rate = 60,
                                    .radius = kBallRadius,
                                    .spread = 110,
                                    .lifetime = {0.3f, 0.6f},
                                    .speed = {0.3f, 1.2f},
                                    .size = {0.1f, 0.3f},
                                    .spin = {-120, 120},
                                    .colors = {kWhite, Color::Hex(0xfff3a8)},
                                    .sizeOverLife = {{0, 0}, {0.2f, 1}, {1, 0.2f}}};
    ball.Add<ParticleSystem>(sparkles, MakeMaterial({.texture = EffectTextures::Sparkle(), .blend = Blend::Alpha}));
}

void AddBall() {
    SceneObject& object = Scene::Create("Ball");
    auto& ball = object.Add<SampleBall>();
    // The scale is a diameter: 1.2 for a radius of 0.6.
    ball.model = object.AddChild("Model").SetLocalScale(kOne * kBallRadius * 2.0f);
    ball.model->Add<MeshRenderer>(Primitives::Sphere(), Patterned({.gloss = 1}, 512, 256, BallPatternAt));
    ball.camera = Scene::Create("Camera");
    ball.camera->Add<SceneCamera>(CameraSettings{.fieldOfView = 68});
    AddEffects(object);
}

/// A progress bar.
void AddHud() {
    // The closure owns the list and returns a reference to it, so its content holds only until the
    // next call clears it.
    Scene::Create("HUD").Add<DrawListRenderer>().build = [list = DrawList()](Vector2 size) mutable -> const DrawList& {
        // One unit is a hundredth of the shorter side: at 1080 by 1920 it is 10.8 pixels, and the
        // bar of 60 units is 648 wide.
        const float unit = std::min(size.x, size.y) / 100;
        const auto pill = [&](float left, float width, float height, const Color& color) {
            const DrawStyle style{.texture = EffectTextures::Dot()};
            // `left` counts from the middle of the screen. Half the height is added to the 7, so
            // pills of different heights share a centre line.
            const Vector2 min(size.x / 2 + left * unit, size.y - (7 + height / 2) * unit);
            const Vector2 cap(height / 2 * unit, height * unit);
            // The round ends are the left and right halves of the dot texture. The middle has a
            // texture width of 0, which stretches the dot's centre column.
            list.AddRect(style, {min - Vector2(cap.x, 0), cap}, color, {{0, 0}, {0.5f, 1}});
            list.AddRect(style, {min, {width * unit, cap.y}}, color, {{0.5f, 0}, {0, 1}});
            list.AddRect(style, {min + Vector2(width * unit, 0), cap}, color, {{0.5f, 0}, {0.5f, 1}});
        };
        list.Clear();
        pill(-30, 60, 5, Color::Hex(0x1b2559, 0.55f));
        // Drawn second to lie over the background, from the same left end: 22 of 60 units are
        // filled.
        pill(-30, 22, 3.2f, kGold);
        return list;
    };
}

}  // namespace

void BuildSampleScene() {
    SceneObject& course = Scene::Create("Course");
    AddTrack(course);
    AddCoins(course);
    AddObstacles(course);
    AddIslands(course);
    AddBall();
    AddHud();
}

}  // namespace orb
