#include "engine/render/stage.h"

namespace orb {
namespace {

/// A red ball at the origin, kept in sight by a camera four units before it, and a green wall.
class CutAways : public Stage {
protected:
    CutAways() {
        camera.Object().SetPosition({0, 0, -4});
        Show(Primitives::Sphere(), MakeMaterial({.color = kPureRed, .lit = false, .cutAway = false}), kZero);
    }

    MeshRenderer& Wall(float z) { return Show(Primitives::Cube(), Flat(kPureGreen), {0, 0, z}, {3, 3, 0.2f}); }
    Bitmap Shot(bool keepBall) {
        camera.keepVisible = keepBall ? std::optional(Sphere{kZero, 0.5f}) : std::nullopt;
        return Graphics::Screenshot();
    }
    /// The ball's radius on the picture is about 22 pixels, and the disc's 30.
    static float FromBall(int x, int y) { return std::hypot(x + 0.5f - 100, y + 0.5f - 100); }
    static bool IsBall(Color32 pixel) { return pixel.r > 200 && pixel.g < 50; }
    static int CountChangedBeyond(const Bitmap& a, const Bitmap& b, float radius) {
        int changed = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) changed += FromBall(x, y) > radius && a.At(x, y) != b.At(x, y);
        }
        return changed;
    }
};

TEST_F(CutAways, AWallBeforeTheBallOpensInALatticeAroundItAndNowhereElse) {
    MeshRenderer& wall = Wall(-2);
    const Bitmap plain = Shot(false);
    EXPECT_TRUE(IsColor(ToColor(plain.At(100, 100)), kPureGreen));

    const Bitmap cut = Shot(true);
    int inside = 0, ball = 0;
    for (int y = 80; y < 120; ++y) {
        for (int x = 80; x < 120; ++x) {
            if (FromBall(x, y) > 16) continue;
            ++inside;
            ball += IsBall(cut.At(x, y));
        }
    }
    // Most of the ball shows, and enough of the wall is left to read as one.
    EXPECT_GT(ball, inside * 0.6f);
    EXPECT_LT(ball, inside * 0.9f);
    EXPECT_EQ(CountChangedBeyond(plain, cut, 40), 0);

    // The lattice belongs to the screen, not to the wall: moving the wall leaves the same holes.
    wall.Object().SetPosition({0, 0, -1.5f});
    const Bitmap moved = Shot(true);
    for (int y = 80; y < 120; ++y) {
        for (int x = 80; x < 120; ++x) ASSERT_EQ(IsBall(moved.At(x, y)), IsBall(cut.At(x, y))) << x << ' ' << y;
    }
}

TEST_F(CutAways, NothingOpensBehindTheBallNorWhenSeeThroughOrForbidden) {
    const struct {
        float z;
        bool cuttable;
        Blend blend;
    } cases[] = {{2, true, Blend::Opaque}, {-2, false, Blend::Opaque}, {-2, true, Blend::Alpha}};
    for (const auto& [z, cuttable, blend] : cases) {
        MeshRenderer& wall = Wall(z);
        Material& look = wall.OwnMaterial();
        look.cutAway = cuttable;
        look.blend = blend;
        look.color.a = 0.8f;
        const Bitmap plain = Shot(false);
        EXPECT_EQ(CountChangedBeyond(plain, Shot(true), 0), 0) << z << cuttable;
        wall.Object().DestroyNow();
    }
}

}  // namespace
}  // namespace orb
