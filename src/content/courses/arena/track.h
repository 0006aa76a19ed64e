#pragma once

#include <optional>

#include "content/courses/arena/piece_templates.h"
#include "content/courses/line_planning.h"

namespace orb::arena {

/// How a piece lies in the road.
struct Fit {
    /// How far below the top of its handle's box the road is, where it enters and where it leaves.
    float entryDepth = 0;
    float exitDepth = 0;
    float yaw = 0;  ///< Against the road's heading.

    /// For a piece whose handle is centred on its top.
    static constexpr Fit Slab(float yaw = 0) {
        return {ControllerGeneric::floorHeight / 2, ControllerGeneric::floorHeight / 2, yaw};
    }
};

/// Lays an arena level in an edit scene, by placing each piece's handle against the one before, and lays the racing
/// line with it.
///
/// Places are in the space of the current segment: x to the right, y up and z ahead of the middle of its near edge.
class Track {
public:
    Track(int arena, RacingLine& line) : pieces(arena), line_(line) {}

    const PieceTemplates pieces;
    // Of the current segment.
    float width = 0;
    float speed = RacingLine::kCruise;
    Surface surface = Surface::Plain;

    bool isOnRails = false;
    int buttons = 0;  ///< Placed so far, which the finish must wait for.

    /// Whether the road's end is walled on each side, as its builder says: cleared when a piece is laid.
    bool walledLeft = false;
    bool walledRight = false;

    /// The level floor that the current segment goes on from, in the segment's space: where its sides are, how far
    /// back it reaches from the joint and which of its sides are walled at its end.
    struct FloorEnd {
        float left = 0;
        float right = 0;
        float length = 0;
        bool walledLeft = false;
        bool walledRight = false;
    };
    /// None when the road before ends in anything but a level floor at the same height.
    std::optional<FloorEnd> floorBefore;

    /// Starts a segment at the road's end, moved by `offset`, and takes the line to the joint.
    void BeginSegment(const Vector3& offset, float newWidth, float newSpeed);
    /// Where the road ends now.
    Vector3 End() const;

    // Pieces

    /// Continues the road with a piece, whose handle gets `size`.
    void Lay(RemoteControl& handle, const Vector3& size, const Fit& fit);
    ControllerFloor& LayFloor(float length, const Trim& trim);
    ControllerFloor& LayFloor(float length) { return LayFloor(length, Trim::Along(width)); }
    /// Moves the road's end, for what is laid next.
    void Skip(const Vector3& offset) {
        pending_ += offset;
        floorLength_ = 0;
    }
    /// Goes on from the side of the last piece: 1 is right and -1 left.
    void Turn(int direction) { heading_ = (heading_ + direction + 4) % 4; }
    /// Places a piece that is no part of the road, with its handle's middle at `place`.
    RemoteControl& Put(ControllerGeneric& piece, const Vector3& place, const Quaternion& rotation = {});
    void PutBox(ControllerGeneric& piece, const Vector3& place, const Vector3& size, const Quaternion& rotation = {});
    /// From the segment's space to the level's.
    Vector3 Direction(const Vector3& local) const { return facing_ * local; }

    // The line, given by places on the road

    void LineTo(const Vector3& place) { LineTo(place, speed); }
    void LineTo(const Vector3& place, float atSpeed);
    void FlyTo(const Vector3& place, float atSpeed);
    void Hold(std::function<bool()> isClear, Ref<SceneObject> ride = {}) { line_.HoldHere(std::move(isClear), ride); }
    void HoldFor(float distance, Danger danger) { HoldUntilSafe(line_, distance, speed, std::move(danger)); }

private:
    Quaternion Facing() const { return Euler(0, 90.0f * heading_, 0); }
    Vector3 EndInLevel() const;
    Vector3 BallAt(const Vector3& place) const;

    RacingLine& line_;
    Ref<RemoteControl> last_;
    float floorLength_ = 0;  ///< Of `last_`, when that is a floor; else 0.
    Vector3 pending_;        ///< From the top middle of the far face of `last_` to the road's end.
    int heading_ = 0;        ///< In quarter turns to the right.
    Vector3 origin_;
    Quaternion facing_;
};

/// A piece's presets, ready to be set.
template <class P>
P& PresetsFor(ControllerGeneric& piece) {
    auto& presets = piece.SetupRemoteControl().Object().Require<P>();
    presets.Init();
    return presets;
}

}  // namespace orb::arena
