#pragma once

#include "content/courses/arena/arena_look.h"
#include "content/courses/line_planning.h"
#include "content/courses/meta/road_mesh.h"

namespace orb {
class LevelMap;
}

namespace orb::maps {

/// How a stretch of road runs. Angles are degrees. The road eases into its slope, bank, dish and width.
struct Shape {
    float length = 0;
    float turn = 0;    ///< To the right.
    float slope = 0;   ///< Upwards.
    float bank = 0;    ///< The right edge is the lower.
    float dish = 0;    ///< Units by which the edges curl up.
    float weave = 0;   ///< Swings the heading this far either way,
    float ripple = 0;  ///< or the slope,
    int waves = 1;     ///< this many times.
};

/// How far to the right of the road's middle something is, by the distance into a stretch.
using Lane = std::function<float(float along)>;

/// Lays a ready-made map from its start to its finish, and the racing line with it.
class Paver {
public:
    static constexpr float kKerbRadius = 0.14f;

    explicit Paver(SceneObject& root);

    SceneObject& root;
    LevelMap& map;
    RacingLine& line;
    const ArenaLook& look;

    // Of the current segment.
    float width = 5;
    float speed = RacingLine::kCruise;
    bool hasKerbs = false;
    /// How far the kerbs of a kerbed stretch run on into the road after it, which may have none of its own: a ball
    /// leaves a bend pressed against its outer kerb.
    float kerbRunout = 0;
    bool isIcy = false;

    /// Paves a stretch and takes the line along it.
    Stretch Road(const Shape& shape, const Lane& lane = {});
    /// Lays a short road, if one is needed, to come level and to the segment's width.
    void LevelOut();

    // The parts of `Road`, for what is no plain road.
    Stretch Advance(const Shape& shape);
    void Pave(const Stretch& stretch);
    void Guide(const Stretch& stretch, const Lane& lane = {});

    /// Moves the road's end by an offset in its own level frame, and goes on level from there. Kerbs run on no further
    /// than the road's end: not across a gap, and not on to a road that lies lower or higher.
    void Skip(const Vector3& offset);
    /// The place `offset` from the road's end, in its level frame.
    Vector3 Ahead(const Vector3& offset) const { return position_ + Heading() * offset; }
    Quaternion Heading() const { return Euler(0, yaw_, 0); }
    /// A new object there, which looks along the road.
    SceneObject& Site(std::string name, const Vector3& offset = {});
    /// Takes the line to the ball that rests there.
    void LineTo(const Vector3& offset, float atSpeed);
    /// An unseen box about some places, in the road end's level frame, inside which the camera looks along `way`,
    /// whatever way the ball goes: over what carries, pushes or throws the ball across its road. The box is turned to
    /// `way`, and the ball must come in at its back.
    void FixView(std::initializer_list<Vector3> places, const Vector3& way = kForward);
    /// `FixView` over the road, from its end to `length` ahead, reaching `spread` further out to either side.
    void FixViewAhead(float length, float spread = 0);

    /// A solid pipe in the colour of the road's trim.
    void Rail(std::span<const Vector3> points, float radius);
    /// A pipe that turns the ball without slowing it.
    void Kerb(std::span<const Vector3> points);
    /// A kerb, with its posts, along one edge of a stretch.
    void KerbEdge(const Stretch& stretch, float Section::*edge);
    /// For a road whose edges are no place for a kerb: none of its own, and none run on from before.
    void DropKerbs();
    /// Takes what is only to be seen, in the colour of the road's trim.
    MeshBuilder& Trim() { return trim_; }

    /// Turns what has been paved into the map's road and pipe.
    void Finish();

private:
    /// What a stretch eases from.
    struct Posture {
        float slope = 0, bank = 0, dish = 0, width = 0;
    };

    /// A fixed view as laid, in the map's frame.
    struct FixedView {
        Ref<SceneObject> zone;
        Vector3 middle;
        Vector3 size;
        Quaternion facing;
    };

    /// Widens the last fixed view over a new one that looks the same way and meets it, or nearly; false if there is
    /// none such.
    bool JoinLastView(const FixedView& next);
    void AddPipe(std::span<const Vector3> points, float radius, bool isSlick);
    void AddKerbs(const Stretch& stretch);
    SceneObject& AddFloor(std::string name, MeshBuilder& top, const MaterialPtr& material);

    Vector3 position_;
    float yaw_ = 0;
    float along_ = 0;
    Posture posture_;
    /// How far along the way the kerbs of the last kerbed stretch run on: a kerb's runout is spent over what carries
    /// the ball without a road of ours, such as a turning floor or a row of tiles, as over road.
    float runoutEnds_ = 0;
    FixedView lastView_;
    MeshBuilder top_, ice_, trim_;
};

}  // namespace orb::maps
