#include "engine/render/stage.h"

namespace orb {
namespace {

constexpr float kBallRadius = 0.5f;

/// A red ball resting on a blue floor, seen from above and behind as the play camera sees it.
class Ghosts : public Stage {
protected:
    Ghosts() {
        camera.Object().SetPosition({0, 2, -4}).SetRotation(LookRotation(-Vector3(0, 2, -4)));
        Show(Primitives::Sphere(), Flat(kPureRed), kZero);
        Show(Primitives::Cube(), Flat({0.1f, 0.1f, 0.4f}), {0, -kBallRadius - 0.1f, 0}, {8, 0.2f, 8});
        ball = camera.WorldToScreenPoint(kZero);
        radius = kBallRadius * camera.GetView().PixelsPerUnitAt(kZero);
    }

    void Wall(const Vector3& at) { Show(Primitives::Cube(), Flat(kWall), at, {3, 3, 0.2f}); }
    Bitmap Shot(bool keepBall) {
        camera.keepVisible = keepBall ? std::optional(Sphere{kZero, kBallRadius}) : std::nullopt;
        return Graphics::Screenshot();
    }
    /// How far a pixel lies from the ball's middle, in radii of the ball on the picture.
    float Reach(int x, int y) const { return std::hypot(x + 0.5f - ball.x, y + 0.5f - ball.y) / radius; }
    int CountChanged(const Bitmap& a, const Bitmap& b, float beyond) const {
        int changed = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) changed += Reach(x, y) > beyond && a.At(x, y) != b.At(x, y);
        }
        return changed;
    }

    static constexpr Color kWall{0.2f, 0.4f, 0.2f};
    Vector3 ball;
    float radius = 0;
};

TEST_F(Ghosts, AWallBeforeTheBallShowsItsGhostThereAndNowhereElse) {
    Wall({0, 1, -2});
    const Bitmap plain = Shot(false);
    const Bitmap ghost = Shot(true);
    EXPECT_TRUE(IsColor(ToColor(plain.At(ball.x, ball.y)), kWall));

    EXPECT_EQ(CountChanged(plain, ghost, 1.5f), 0);
    int inside = 0, brighter = 0;
    for (int y = 0; y < plain.Height(); ++y) {
        for (int x = 0; x < plain.Width(); ++x) {
            if (Reach(x, y) > 0.95f) continue;
            ++inside;
            brighter += Brightness(ToColor(ghost.At(x, y))) > Brightness(kWall) + 0.1f;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(brighter, inside);
    // The wall still reads as itself in the middle, and the rim is brighter.
    const Color middle = ToColor(ghost.At(ball.x, ball.y));
    EXPECT_GT(middle.g, middle.r);
    EXPECT_GT(Brightness(ToColor(ghost.At(ball.x + 0.95f * radius, ball.y))), Brightness(middle) + 0.1f);
}

TEST_F(Ghosts, NoneShowsOverABallInSight) {
    for (const bool wallBehind : {false, true}) {
        if (wallBehind) Wall({0, 1, 2});
        const Bitmap plain = Shot(false);
        EXPECT_TRUE(IsColor(ToColor(plain.At(ball.x, ball.y)), kPureRed));
        EXPECT_EQ(CountChanged(plain, Shot(true), 0), 0) << wallBehind;
    }
}

}  // namespace
}  // namespace orb
