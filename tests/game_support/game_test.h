#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/platform/files.h"
#include "support/log_capture.h"

namespace orb {

/// The real game in this process, on a temporary data folder, played through the drive tool's driver:
///
///     TEST_F(ShopTest, OpensFromTheMenu) {
///         Launch([] { Preferences::SetInt("coins", 500); });
///         game->Tap("Shop");
///         EXPECT_THAT(game->Texts(), Contains("500"));
///     }
///
/// An error in the log fails the test unless it is taken from `log`.
class GameTest : public testing::Test {
protected:
    /// `prepare` runs with the engine up and no scene built yet.
    void Launch(const Action& prepare = {});
    /// Launches into a scene of the test's own.
    void LaunchScene(const Action& build);
    /// Plays a whole launch on the same data folder, in another process so that no static outlives it.
    /// `play` calls `Launch` itself. It must come before this process's own launch.
    void PlayEarlierLaunch(const Action& play);

    /// Runs lines of a drive script, and gives what they printed.
    std::string Script(const std::string& lines);

    void TearDown() override;

    LogCapture log;
    TemporaryFolder dataFolder;
    LaunchOptions options{.dataDir = dataFolder.Path()};  ///< To be changed before the launch.
    int fps = drive::Driver::kDefaultFps;
    std::unique_ptr<drive::Driver> game;
};

}  // namespace orb
