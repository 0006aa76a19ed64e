#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace orb {

class Bitmap;
class Image;
class SceneCamera;
class Text;

/// Draws the picture of a result that goes with a share, off the screen, and writes it into the data folder.
/// The first one made serves; a later one destroys itself.
class ShareScreenshot final : public Component {
public:
    static constexpr const char* screenshotFileName = "share_screenshot.png";
    static constexpr int width = 990;
    static constexpr int height = 612;

    Color grayColor{0.3515625f, 0.3515625f, 0.3515625f, 1};  ///< Of the points not earned.
    Ref<SceneCamera> cam;  ///< Draws into a texture of `width` x `height`, and only when asked.
    Ref<Text> levelNumberText;
    std::array<Ref<Text>, 3> levelTimeText;  ///< Minutes, seconds and hundredths.
    std::vector<Ref<Image>> pointsImage;
    Ref<Image> newRecordImage;

    static void TakeScreenshotInstant(int levelNumber, float levelTime, bool isRecord);
    /// Draws in the next frame and writes in the one after.
    static void TakeScreenshot(int levelNumber, float levelTime, bool isRecord);
    Routine TakeScreenShotI(int levelNumber, int m, int s, int h, int points, bool isRecord);
    /// Empty unless the last card of this run was written.
    static std::string screenshotImagePath();

    void OnCreate() override;

private:
    Bitmap Draw(int levelNumber, const std::array<int, 3>& time, int points, bool isRecord);
    void Write(const Bitmap& card);

    static inline Ref<ShareScreenshot> instance;
    bool hasScreenshot = false;
};

}  // namespace orb
