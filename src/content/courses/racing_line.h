#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

/// The good line through a course, from start to finish, on the course's root. It ranks racers and guides the
/// autopilot. Lay it in the root's own space, where the ball's centre should go; it answers in the world's.
class RacingLine final : public Component {
public:
    static constexpr float kCruise = 13;

    struct Point {
        Vector3 position;
        /// The speed to have here, bends permitting. Before a jump it is the speed that clears it.
        float speed = kCruise;
        /// On the way here the ball flies, so that the line's bend means nothing.
        bool inAir = false;
        float along = 0;
    };

    /// A place to stop at until the way on is clear.
    struct Hold {
        float along = 0;
        /// True while a ball that sets off from rest here, at about 8 units/s², would get through. It should stay
        /// true for a quarter of a second or more, and a start that is 0.3 s late must still be safe.
        std::function<bool()> isClear;
        /// A moving floor: the ball waits on its middle, wherever that goes, and not on the line.
        Ref<SceneObject> ride;
    };

    /// Of the lines in the scene, the one that passes nearest to a place in the world; none when there is none.
    static const RacingLine* Under(const Vector3& position);

    /// Straight on from the last point, so lay one every unit or two through a bend.
    void LineTo(const Vector3& position, float speed = kCruise);
    void FlyTo(const Vector3& position, float speed = kCruise);
    /// At the point laid last. For a ride, that is where the ball gets off.
    void HoldHere(std::function<bool()> isClear, Ref<SceneObject> ride = {});

    const std::vector<Point>& Points() const { return points_; }
    const std::vector<Hold>& Holds() const { return holds_; }
    float Length() const { return points_.empty() ? 0 : points_.back().along; }

    Vector3 PositionAt(float along) const;
    /// The point that the stretch at `along` leads to.
    const Point& PointAfter(float along) const;
    /// How far along the line it comes nearest to a place in the world, looking only between `from` and `to`.
    float Nearest(const Vector3& position, float from, float to) const;

private:
    size_t IndexAfter(float along) const;

    std::vector<Point> points_;
    std::vector<Hold> holds_;
};

}  // namespace orb
