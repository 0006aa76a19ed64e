/*
 * Chains the road together: each laid piece is placed against the one before, and `pending_`
 * carries the gap or step to the next. BeginSegment fixes an origin and a facing at the road's
 * end, and places given later are turned from that space into the level's. The racing line is fed
 * from the same places, raised to the ball's centre.
 */
#include "content/courses/arena/track.h"

#include "content/stage/play_rig.h"

namespace orb::arena {

// The order is strict: the floor before is recorded first, because Skip clears its length, and the
// old width is needed until the joint is worked out.
void Track::BeginSegment(const Vector3& offset, float newWidth, float newSpeed) {
    floorBefore.reset();
    if (floorLength_ > 0 && offset.y == 0 && offset.z == 0) {
        floorBefore = FloorEnd{-offset.x - width / 2, -offset.x + width / 2, floorLength_, walledLeft, walledRight};
    }
    Skip(offset);
    origin_ = EndInLevel();
    facing_ = Facing();
    // Through the middle of what the two roads share.
    const float left = std::max(-newWidth / 2, -offset.x - width / 2);
    // With both roads 4 wide and an offset of 2 to the right, the shared part runs from -2 to 0,
    // so the line crosses at -1.
    const float right = std::min(newWidth / 2, -offset.x + width / 2);
    if (last_) LineTo({(left + right) / 2, -offset.y, 0});
    width = newWidth;
    speed = newSpeed;
}

Vector3 Track::EndInLevel() const {
    if (!last_) return kZero;
    const Bounds box = last_->GetPlacementBounds();
    // The bounds lie along the level's axes, so after an odd number of quarter turns the piece's
    // length is along x.
    const float ahead = heading_ % 2 == 0 ? box.Extents().z : box.Extents().x;
    return box.center + Facing() * (pending_ + Vector3(0, box.Extents().y, ahead));
}

Vector3 Track::End() const {
    return Inverse(facing_) * (EndInLevel() - origin_);
}

void Track::Lay(RemoteControl& handle, const Vector3& size, const Fit& fit) {
    handle.Object().SetLocalScale(size).SetRotation(Euler(0, 90.0f * heading_ + fit.yaw, 0));
    if (last_) {
        using enum BoxAlignment;
        Placement onward{Center, RightIn, RightOut, pending_.x, pending_.y + fit.entryDepth, pending_.z};
        // The alignment is written for heading 0 and turned once for each quarter turn, offsets
        // included.
        for (int turn = 0; turn < heading_; ++turn) onward.RotateAlignment({0, 90, 0});
        handle.PlaceAgainst(*last_, onward);
    } else {
        // The first piece has nothing to lie against: its near edge goes to z = 0 and its road
        // surface to y = 0.
        handle.SetPosition({0, fit.entryDepth - size.y / 2, size.z / 2});
    }
    last_ = handle;
    // Uses up what was skipped. The next piece starts from the top of this one's box, lowered to
    // where the road leaves it.
    pending_ = {0, -fit.exitDepth, 0};
    isOnRails = false;
    floorLength_ = 0;
    walledLeft = walledRight = false;
}

ControllerFloor& Track::LayFloor(float length, const Trim& trim) {
    ControllerFloor& floor = pieces.Floor(trim, surface);
    Lay(floor.SetupRemoteControl(), {width, ControllerGeneric::floorHeight, length}, Fit::Slab());
    // Must follow Lay, which resets the length to 0.
    floorLength_ = length;
    return floor;
}

// Needs a piece laid before, as the place is turned into an offset from it. `last_` stays as it
// was, so the road goes on as if nothing had been put.
RemoteControl& Track::Put(ControllerGeneric& piece, const Vector3& place, const Quaternion& rotation) {
    using enum BoxAlignment;
    RemoteControl& handle = piece.SetupRemoteControl();
    const Vector3 offset = origin_ + facing_ * place - last_->Object().Position();
    handle.Object().SetRotation(facing_ * rotation);
    handle.PlaceAgainst(*last_, {Center, Center, Center, offset.x, offset.y, offset.z});
    return handle;
}

void Track::PutBox(ControllerGeneric& piece, const Vector3& place, const Vector3& size, const Quaternion& rotation) {
    Put(piece, place, rotation).Object().SetLocalScale(size);
}

Vector3 Track::BallAt(const Vector3& place) const {
    return origin_ + facing_ * place + kUp * kBallRadius;
}

void Track::LineTo(const Vector3& place, float atSpeed) {
    const Vector3 ball = BallAt(place);
    // Drops a point within 0.01 of the last one, along with its speed, so naming a joint twice
    // adds it once.
    if (line_.Points().empty() || distance(line_.Points().back().position, ball) > 0.01f) line_.LineTo(ball, atSpeed);
}

void Track::FlyTo(const Vector3& place, float atSpeed) {
    line_.FlyTo(BallAt(place), atSpeed);
}

}  // namespace orb::arena
