/*
 * Turns the device's memory into a frame rate and quality settings. The rate is just stored in
 * targetFps here, and reaches the engine when SetTargetFps is called.
 */
#include "meta/splash/system_config.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

constexpr float kShortShadowDistance = 30;

}  // namespace

void SystemConfig::SetTargetFps() {
    Engine::Current().targetFrameRate = targetFps;
}

void SystemConfig::OnFirstFrame() {
    // Whole thousands, rounded down: 3800 MB counts as 3 and gets 40 frames a second.
    const int gigabytes = Device::MemoryMegabytes() / 1000;
    Log::Info("RAM  = {}", gigabytes);
    if (gigabytes <= 2) {
        targetFps = 35;
        Quality::SetLevel(0);
    } else if (gigabytes <= 4) {
        targetFps = gigabytes == 3 ? 40 : 45;
        Quality::SetLevel(1);
    } else if (gigabytes <= 6) {
        targetFps = 50;
        Quality::Settings().shadowDistance = kShortShadowDistance;
    } else {
        targetFps = 60;
    }
}

}  // namespace orb
