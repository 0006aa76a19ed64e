/*
 * Saves a PNG for each pair of resolution and camera when the event or the space key asks for it.
 * The event only raises a flag, which the next edit frame takes down, so several in between make
 * one round. The object destroys itself on its first frame.
 */
#include "foundation/dev/screen_shot_multi_res.h"

#include <fmt/core.h>

#include "engine/platform/data_folder.h"
#include "engine/platform/input.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene.h"

namespace orb {

ScreenShotMultiRes::ScreenShotMultiRes() {
    ShotScreenEvent.Subscribe(this, [this] { doCapture = true; });
}

void ScreenShotMultiRes::OnFirstFrame() {
    Object().Destroy();
}

void ScreenShotMultiRes::OnEditFrame() {
    // The exchange stands first so that it runs even when the space key is pressed too; otherwise
    // the flag would cause a second round.
    if (!std::exchange(doCapture, false) && !Input::Keyboard(Key::Space).pressed) return;
    if (automaticCameraDetection) DetectCameras();
    std::ranges::stable_sort(cameras, {}, [](const Ref<SceneCamera>& camera) { return camera->depth; });
    for (const Vector2& size : resolutions) {
        for (const auto& camera : cameras) Capture(*camera, static_cast<int>(size.x), static_cast<int>(size.y));
    }
    // It counts rounds, so all pictures of one round share the number in their names.
    ++captureCount;
}

void ScreenShotMultiRes::DetectCameras() {
    cameras.clear();
    for (SceneCamera* camera : Scene::FindAll<SceneCamera>()) {
        if (camera->IsEnabled()) cameras.emplace_back(camera);
    }
}

void ScreenShotMultiRes::Capture(SceneCamera& camera, int width, int height) const {
    const auto picture = std::make_shared<RenderTexture>(width, height);
    picture->antiAliased = antiAliasing > 1;
    // The camera borrows the picture as its target for one render and then gets its own back.
    const RenderTexturePtr ownTarget = std::exchange(camera.targetTexture, picture);
    camera.Render();
    camera.targetTexture = ownTarget;
    picture->ReadPixels().SavePng(DataFolder::PathOf(
        fmt::format("{}_{} {}x{} {}.png", sessionID, captureCount, width, height, camera.Object().name)));
}

}  // namespace orb
