/*
 * Fills the stored preferences with unusual numbers before play starts, then checks which of them
 * the game takes over and what it writes back when it goes to the background.
 */
#include "content/courses/practice_course.h"
#include "engine/platform/preferences.h"
#include "play/config_params.h"
#include "play_test.h"

namespace orb {
namespace {

struct Tuning : PlayTest {
    void TearDown() override {
        // The values are the whole process's, and a later launch must find them as a fresh install would.
        ConfigParams::torquePower = 1;
        ConfigParams::applyGesturePower = false;
        PlayTest::TearDown();
    }
};

TEST_F(Tuning, PlayTakesItsOwnValuesAndReadsBackOnlyThoseThatSteerNothing) {
    LaunchScene([] {
        // These five must be ignored, so 9 differs from each value expected below. They are stored
        // before the scene is built, ahead of the point where play sets its values.
        for (const char* key : {"ballMass", "forcePower", "forcePowerAir", "camAngleVertical", "ballDrag"}) {
            Preferences::SetFloat(key, 9);
        }
        Preferences::SetFloat("torquePower", 7);
        Preferences::SetInt("applyGesturePower", 1);
        BuildCourseScene(PracticeCourse());
    });
    game->Wait(0.5);
    EXPECT_EQ(ConfigParams::ballMass, 5);
    EXPECT_EQ(ConfigParams::forcePower, 3.5f);
    EXPECT_EQ(ConfigParams::forcePowerAir, 0.4f);
    EXPECT_EQ(ConfigParams::camAngleVertical, 20);
    EXPECT_EQ(ConfigParams::ballDrag, 0.1f);
    EXPECT_EQ(ConfigParams::torquePower, 7);
    EXPECT_TRUE(ConfigParams::applyGesturePower);
    EXPECT_TRUE(ConfigParams::applyForce);

    game->Background();
    EXPECT_EQ(Preferences::GetFloat("forcePower"), 3.5f);
    EXPECT_EQ(Preferences::GetFloat("ballDrag"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("applyForce"), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("applyTorque", -1), 0);
}

}  // namespace
}  // namespace orb
