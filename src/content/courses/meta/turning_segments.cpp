/*
 * Lays obstacles and floors that turn: sweepers, windmills and propellers stand on hazard sites,
 * while turntables and rollers take the place of the road. For the hazards, a callback given to
 * LayHazards builds a hub with box blades, starts it turning and returns BladesOf with the same
 * speed, so that the forecast matches the motion. The floors are placed by hand: the paver steps
 * down or back, puts a drum at its own position, then advances over it to carry the line across.
 */
#include "content/courses/meta/hazard.h"
#include "content/courses/meta/parts.h"
#include "engine/physics/collider.h"
#include "level/obstacles/rotators.h"
#include "level/obstacles/rotor.h"
#include "play/layers.h"

namespace orb::maps {
namespace {

constexpr Limits kPaces{10, 180};

/// The boxes on a hub that turns about `axis` of its own, at some degrees a second.
Danger BladesOf(Ref<SceneObject> hub, const Vector3& axis, float pace) {
    // The hub's present pose is the starting point, so `seconds` counts from the moment of asking.
    // At 40 degrees a second, half a second ahead means turning the ball back by 20. The sign of
    // `pace` must agree with the way the hub really turns about `axis`.
    return [=](const Vector3& ball, float seconds) {
        // The ball is turned back in place of turning every blade on.
        const Vector3 place = AngleAxis(-pace * seconds, axis) * hub->InverseTransformPoint(ball);
        // Just the boxes count, not the hub's round middle. Each has to be a direct child of the
        // hub, because one local rotation and position is all that is undone.
        return std::ranges::any_of(hub->GetAllInTree<BoxCollider>(), [&](const BoxCollider* blade) {
            const SceneObject& part = blade->Object();
            const Vector3 local = Inverse(part.LocalRotation()) * (place - part.LocalPosition());
            // The distance from a point to a box: what sticks out past the half size on each axis,
            // and zero inside. With 0.3 over on x and 0.4 on z it is 0.5.
            return length(glm::max(glm::abs(local) - blade->Size() / 2.0f, 0.0f)) < kBerth;
        });
    };
}

/// Blades of `size` that stand out along y from a hub which turns about z.
void AddBlades(Paver& paver, SceneObject& hub, int count, const Vector3& size) {
    for (int blade = 0; blade < count; ++blade) {
        const Quaternion bearing = AngleAxis(360.0f * blade / count, kForward);
        // Moved out by half its length, a blade starts at the hub's centre. Three blades stand at
        // 0, 120 and 240 degrees.
        AddBlock(hub, bearing * kUp * size.y / 2.0f, size, paver.look.hazardStripes).SetLocalRotation(bearing);
    }
    AddShape(hub, kZero, MeshBuilder().AddSphere(0.6f, 14).Build(), paver.look.steel);
}

/// A round floor, as a deck is a square one.
void MakeDrum(SceneObject& object, float radius, float height, const MaterialPtr& material) {
    constexpr int kSides = 40;
    const MeshPtr mesh = MeshBuilder().AddCylinder(radius, height, kSides).Build();
    // A cylinder is convex already, so the convex collider keeps its shape.
    AddShape(object, kZero, mesh, material).SetLayer(layer::kMovingFloor).Add<MeshCollider>(mesh).SetConvex(true);
    Drive(object);
}

}  // namespace

void LaySweeper(Paver& paver, CourseFields& fields) {
    const int pace = fields.Integer("pace", kPaces, 60);
    const float firstSide = ReadSide(fields);
    const float radius = paver.width;
    LayHazards(paver, fields, radius * 0.85f, [&](SceneObject& site, int index) {
        const float side = index % 2 == 0 ? firstSide : -firstSide;
        // The bar is twice the road's width and turns about a post beside the road. On a road 5
        // wide the post is at 2.7 and the bar reaches to -2.3, nearly the far edge.
        const Vector3 foot(side * (paver.width / 2 + 0.2f), 0, 0);
        AddShape(site, foot, MeshBuilder().AddCapsule(0.6f, 2.4f, 14).Build(), paver.look.steel).isStatic = true;
        SceneObject& hub = site.AddChild("Sweeper", foot + kUp * 0.5f);
        AddBlock(hub, kZero, {2 * radius, 0.7f, 0.5f}, paver.look.hazardStripes);
        Drive(hub);
        // It crosses the road in the way that the ball goes.
        hub.Add<Hammer_rota>().speed = static_cast<int>(side) * pace;
        return BladesOf(hub, kUp, side * pace);
    });
}

void LayWindmill(Paver& paver, CourseFields& fields) {
    constexpr Vector3 kBlade{0.9f, 4.6f, 0.4f};
    const int pace = fields.Integer("pace", kPaces, 40);
    const int blades = fields.Integer("blades", {1, 4}, 3);
    LayHazards(paver, fields, kBlade.z, [&](SceneObject& site, int index) {
        AddGantry(site.AddChild("Frame", {0, 0, 0.6f}), paver.width + 0.5f, kBlade.y + 0.1f, paver.look.steel);
        // The hub is 0.1 higher than a blade is long, which is the gap left under a blade that
        // points straight down.
        SceneObject& hub = site.AddChild("Windmill", kUp * (kBlade.y + 0.1f));
        AddBlades(paver, hub, blades, kBlade);
        Drive(hub);
        // One chained assignment gives the component and the forecast the same signed speed.
        const int speed = hub.Add<RotaZ>().speed = index % 2 == 0 ? pace : -pace;
        return BladesOf(hub, kForward, speed);
    });
}

void LayPropeller(Paver& paver, CourseFields& fields) {
    const float pace = fields.Number("pace", kPaces, 45);
    const Vector3 blade(0.7f, paver.width + 0.6f, 0.4f);
    // Beside the road, it chops down across it and on through a slit.
    LayHazards(paver, fields, blade.z, [&](SceneObject& site, int index) {
        const float side = index % 2 == 0 ? -1 : 1;
        // On a road 5 wide the hub is at 3.1 and the blade 5.6 long, so that its tip comes just to
        // the far edge at -2.5.
        const Vector3 place(side * (paver.width / 2 + 0.6f), 0.3f, 0);
        const MeshPtr slit = MeshBuilder().AddBox({paver.width + 1.2f, 0.3f, 0.7f}).Build();
        AddShape(site, kDown * 0.13f, slit, paver.look.moverTrim).isStatic = true;
        SceneObject& hub = site.AddChild("Propeller", place).SetLocalRotation(Euler(90, 0, 0));
        // Undoes the hub's quarter turn, so that the blades are laid out upright, with their z
        // along the road. They turn with the hub, being its child.
        SceneObject& blades = hub.AddChild("Blades").SetLocalRotation(Euler(-90, 0, 0));
        AddBlades(paver, blades, 2, blade);
        Drive(hub);
        hub.Add<Propeller>().rotationSpeed = side * pace;
        // Counted about the blades' own z, the turn has the opposite sign to rotationSpeed.
        return BladesOf(blades, kForward, -side * pace);
    });
}

void LayTurntable(Paver& paver, CourseFields& fields) {
    // Round floors that merely touched would leave openings beside the line. At radius 5 the rim
    // has drawn back 0.67 at the edge of a road 5 wide, which an overlap of 1 still covers.
    constexpr float kOverlap = 1;
    const float radius = fields.Number("radius", {3, 12}, 5);
    const int pace = fields.Integer("pace", {-90, 90}, 25);
    const int count = fields.Integer("count", kCounts, 1);
    paver.LevelOut();
    // A turning floor turns the ball's heading with it.
    paver.FixViewAhead(count * (2 * radius - kOverlap) + 2, std::max(radius - paver.width / 2, 0.0f));
    for (int i = 0; i < count; ++i) {
        // Each lies a little lower than what it reaches under.
        paver.Skip({0, -0.06f, -kOverlap});
        // The drum's origin is its centre: half a thickness down puts its top at the paver's
        // height, and a radius ahead puts its near rim at the paver.
        SceneObject& table = paver.Site("Turntable", {0, -kRoadThickness / 2, radius});
        MakeDrum(table, radius, kRoadThickness, paver.look.mover);
        auto& rotator = table.Add<Obstacle_rota>();
        rotator.y = rotator.local = true;
        rotator.speed = i % 2 == 0 ? pace : -pace;
        // Advance moves the paver on without paving, so the floor itself carries the ball here.
        // With the step back before it, each table gains 2 * radius - 1.
        paver.Guide(paver.Advance({.length = 2 * radius}));
    }
    paver.Skip({0, -0.06f, -kOverlap});
    paver.Road({.length = 8});
}

void LayRoller(Paver& paver, CourseFields& fields) {
    const float length = fields.Number("length", {3, 40}, 12);
    const float radius = fields.Number("radius", {1, 6}, 2.5f);
    paver.LevelOut();
    // The drum rolls the ball aside as it crosses.
    paver.FixViewAhead(4 + length + 2);
    paver.Road({.length = 4});
    paver.Skip(kDown * 0.03f);
    // Its top runs level with the paver along the middle and falls away to the sides: at radius
    // 2.5, one unit off the line is 0.21 lower.
    SceneObject& drum = paver.Site("Roller", {0, -radius, length / 2});
    // The cylinder stands along y; this lays it along the road. Heading has to be included, since
    // the call sets the whole rotation.
    drum.SetLocalRotation(paver.Heading() * Euler(90, 0, 0));
    MakeDrum(drum, radius, length, paver.look.drum);
    drum.Add<Roller>().rotationSpeed = fields.Number("pace", {-90, 90}, 20);
    paver.Guide(paver.Advance({.length = length}));
    paver.Skip(kDown * 0.3f);
    paver.Road({.length = 8});
}

}  // namespace orb::maps
