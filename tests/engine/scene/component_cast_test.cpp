#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace orb {
namespace {

/// An interface beside Component, reached by a cross-cast.
struct Shape {
    virtual ~Shape() = default;
};
class Round : public Component, public Shape {};
class Ball final : public Round {};
class Crate final : public Component {};

TEST(ComponentLookup, FindsByFinalTypeBaseAndInterfaceAlsoOnceMissesAreRemembered) {
    TestEngine game;
    SceneObject& things = Scene::Create("Things");
    Crate& crate = things.Add<Crate>();
    Ball& ball = things.Add<Ball>();
    // The second round meets what the first remembered: that a Crate is no Round and no Shape.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(things.Get<Crate>(), &crate);
        EXPECT_EQ(things.Get<Ball>(), &ball);
        EXPECT_EQ(things.Get<Round>(), &ball);
        EXPECT_EQ(things.Get<Shape>(), static_cast<Shape*>(&ball));
        EXPECT_EQ(things.GetAll<Component>().size(), 2u);
    }
    // A miss belongs to its pair of types: a Round is no Ball, but still a Round and a Shape.
    SceneObject& other = Scene::Create("Other");
    Round& plain = other.Add<Round>();
    EXPECT_EQ(other.Get<Ball>(), nullptr);
    EXPECT_EQ(other.Get<Round>(), &plain);
    EXPECT_EQ(other.Get<Shape>(), static_cast<Shape*>(&plain));
    EXPECT_EQ(other.Get<Crate>(), nullptr);
}

}  // namespace
}  // namespace orb
