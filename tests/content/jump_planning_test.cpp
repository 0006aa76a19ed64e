#include <gtest/gtest.h>

#include "content/courses/line_planning.h"
#include "content/stage/play_rig.h"

namespace orb {
namespace {

// A ball that came to a trampoline a fifth slower than the line came down on the landing's very edge and rolled back
// into the gap. A ramp's flight grows with the square of the speed, so there a tenth is what a line can allow for.
TEST(JumpPlanning, ABallSomewhatSlowerThanTheLineStillComesDownOnTheLanding) {
    const auto trampoline = [](float speed) { return Vector2(speed, 10); };
    const auto ramp = [](float speed) { return Vector2(std::cos(Radians(14.0f)), std::sin(Radians(14.0f))) * speed; };
    const auto level = [](float speed) { return Vector2(speed, 0); };
    struct Case {
        const char* name;
        Vector2 edge;
        Launch launch;
        float slower;
    };
    for (const Case& jump : {Case{"trampoline", {8.4f, 0}, trampoline, 0.8f},
                             Case{"trampoline up", {6.4f, 2}, trampoline, 0.8f}, Case{"ramp", {6, -1}, ramp, 0.9f},
                             Case{"ramp down", {10, -2}, ramp, 0.9f}, Case{"gap", {5, -2}, level, 0.9f}}) {
        const auto planned = PlanJump(jump.edge, jump.launch);
        ASSERT_TRUE(planned) << jump.name;
        const auto flight = Flight(jump.launch(planned->speed * jump.slower), jump.edge.y);
        ASSERT_FALSE(flight.empty()) << jump.name;
        EXPECT_GT(flight.back().x, jump.edge.x + kBallRadius) << jump.name;
    }
}

// A jump too long to be aimed far past its edge is still aimed past it.
TEST(JumpPlanning, ALongRampIsAimedAsFarAsABallCanGo) {
    const auto ramp = [](float speed) { return Vector2(std::cos(Radians(14.0f)), std::sin(Radians(14.0f))) * speed; };
    const auto planned = PlanJump({11, -3}, ramp);
    ASSERT_TRUE(planned);
    EXPECT_GT(planned->flight.back().x, 11 * 1.3f);
    EXPECT_FALSE(PlanJump({40, 0}, ramp));
}

}  // namespace
}  // namespace orb
