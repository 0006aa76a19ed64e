#include "economy/share_screenshot.h"

#include "economy/economy.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "foundation/utils/time_text.h"

namespace orb {

void ShareScreenshot::OnCreate() {
    if (cam) cam->SetEnabled(false);
    if (instance) return Object().Destroy();
    instance = this;
}

void ShareScreenshot::TakeScreenshotInstant(int levelNumber, float levelTime, bool isRecord) {
    if (!instance || !instance->cam) return;
    const auto [m, s, h] = Utils::GetSplitedTime(levelTime);
    const int points = Economy::GetNumberOfPointsForTime(levelNumber, levelTime);
    instance->Write(instance->Draw(levelNumber, {m, s, h}, points, isRecord));
}

void ShareScreenshot::TakeScreenshot(int levelNumber, float levelTime, bool isRecord) {
    if (!instance) return;
    const auto [m, s, h] = Utils::GetSplitedTime(levelTime);
    const int points = Economy::GetNumberOfPointsForTime(levelNumber, levelTime);
    instance->StartRoutine(instance->TakeScreenShotI(levelNumber, m, s, h, points, isRecord));
}

Routine ShareScreenshot::TakeScreenShotI(int levelNumber, int m, int s, int h, int points, bool isRecord) {
    co_await NextFrame();
    if (!cam) co_return;
    const Bitmap card = Draw(levelNumber, {m, s, h}, points, isRecord);
    co_await NextFrame();
    Write(card);
}

std::string ShareScreenshot::screenshotImagePath() {
    return instance && instance->hasScreenshot ? DataFolder::PathOf(screenshotFileName) : "";
}

Bitmap ShareScreenshot::Draw(int levelNumber, const std::array<int, 3>& time, int points, bool isRecord) {
    levelNumberText->text = std::to_string(levelNumber);
    for (size_t i = 0; i < time.size(); ++i) levelTimeText[i]->text = fmt::format("{:02}", time[i]);
    for (int i = 0; i < std::ssize(pointsImage); ++i) pointsImage[i]->color = i < points ? kWhite : grayColor;
    newRecordImage->Object().SetActive(isRecord);
    UpdateLayouts();
    cam->Render();
    return cam->targetTexture->ReadPixels();
}

void ShareScreenshot::Write(const Bitmap& card) {
    hasScreenshot = false;
    try {
        card.SavePng(DataFolder::PathOf(screenshotFileName));
        hasScreenshot = true;
    } catch (const std::exception& error) {
        Log::Warning("The share card was not written: {}", error.what());
    }
}

}  // namespace orb
