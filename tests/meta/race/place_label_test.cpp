/*
 * Places racers' labels before a camera and lets them float and spread until they settle, then
 * judges the result by their projected rectangles. Labels that would cover each other may rise or
 * fade, but those left fully visible must not overlap and must stay above their own racers. The
 * player's label takes precedence over nearer ones.
 */
#include "meta/race/place_label.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/graphic.h"
#include "support/test_engine.h"

namespace orb {
namespace {

constexpr Vector2 kLabelSize{0.75f, 0.47f};

/// Racers' labels seen by a camera at the origin that looks along z.
class PlaceLabels : public testing::Test, public TestEngine {
protected:
    PlaceLabels() { Screen::SetSurfaceSize({540, 960}); }

    PlaceLabel& AddRacer(const Vector3& ball) {
        SceneObject& object = Scene::Create("Place");
        auto& label = object.Add<PlaceLabel>();
        label.size = kLabelSize;
        label.fade = object.Add<CanvasGroup>();
        // Both lists grow together: index i is the same racer in each, and Settle and Rise rely on
        // that.
        balls.push_back(ball);
        labels.push_back(&label);
        return label;
    }
    /// As the race does: each label floats over its ball, then they are spread.
    void Settle() {
        // Sixty rounds let gradual moves and fades come to rest before anything is measured.
        // Floating comes first in each round, since spreading works on the labels' places.
        for (int frame = 0; frame < 60; ++frame) {
            for (size_t i = 0; i < labels.size(); ++i) labels[i]->FloatOver(balls[i], camera.Object());
            PlaceLabel::Spread(labels, camera);
            RunFrames();
        }
    }
    Rect OnScreen(const PlaceLabel& label) const {
        const Vector3 center = label.Object().Position();
        const Vector2 low(camera.WorldToScreenPoint(center - Vector3(kLabelSize, 0) / 2.0f));
        const Vector2 high(camera.WorldToScreenPoint(center + Vector3(kLabelSize, 0) / 2.0f));
        return Rect::FromCorners(low, high);
    }
    // A label that is even partly faded does not count as shown.
    static bool Shown(const PlaceLabel& label) { return label.fade->alpha == 1; }
    /// How far it stands above where it would stand alone, in world units.
    float Rise(size_t i) const { return labels[i]->Object().Position().y - (balls[i].y + 1); }

    // Creating it here relies on the TestEngine base, which is constructed before the members.
    SceneCamera& camera = Scene::Create("Camera").Add<SceneCamera>();
    std::vector<Vector3> balls;
    std::vector<PlaceLabel*> labels;
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

TEST_F(PlaceLabels, ABunchedPackStacksItsLabelsOverTheirRacersAndFadesThoseWithoutRoom) {
    // Depths run from 6 to 11 while x drifts only from 0 to 0.5, so the six stand almost behind
    // one another.
    for (int row = 0; row < 6; ++row) AddRacer({0.1f * row, 0, 6 + row});
    AddRacer({5, 0, 8});  // off to the side, in nobody's way
    Settle();

    EXPECT_NEAR(Rise(0), 0, 0.01f) << "the nearest stays where it is";
    EXPECT_NEAR(Rise(6), 0, 0.01f) << "one that is in nobody's way stays where it is";
    int shown = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        if (!Shown(*labels[i])) continue;
        ++shown;
        // No visible label may climb two label heights, 0.94 units, above its usual place.
        EXPECT_LT(Rise(i), 2 * kLabelSize.y) << i;
        EXPECT_NEAR(labels[i]->Object().Position().x, balls[i].x, 0.01f) << "label " << i << " left its racer";
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Shown(*labels[j]) && Overlap(OnScreen(*labels[i]), OnScreen(*labels[j]))) << i << j;
        }
    }
    EXPECT_GE(shown, 3);
    EXPECT_LT(shown, 7) << "six in one line of sight cannot all be read";
}

TEST_F(PlaceLabels, ThePlayersOwnIsNeverMovedNorFadedForTheOthers) {
    for (int row = 0; row < 4; ++row) AddRacer({0, 0, 5 + row});
    PlaceLabel& players = AddRacer({0, 0, 9});
    players.isPlayer = true;
    Settle();
    EXPECT_NEAR(Rise(4), 0, 0.01f);
    EXPECT_TRUE(Shown(players));
    // The nearest label may either fade or move clear; both satisfy this.
    EXPECT_FALSE(Shown(*labels[0]) && Overlap(OnScreen(*labels[0]), OnScreen(players)));
}

}  // namespace
}  // namespace orb
