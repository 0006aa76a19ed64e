/*
 * Starts the program behind a splash picture. Load instantiates the main templates one by one,
 * spread over frames so that the bar can move, and EndStep notes how long each step took. When all
 * are made, the splash fades and HandOver removes the loader, logs the times and lets the user
 * interface take over.
 */
#include "ui/resouces_loader.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/sky.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "foundation/globals.h"
#include "foundation/sound/audio.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/orbit_camera.h"
#include "services/consent/wick_gdpr.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

constexpr const char* kSplash = "Splash";

/// The instance is named like the address, since the singletons find themselves by name.
bool Make(const std::string& address) {
    const auto recipe = Assets::Load<Template>(address);
    // A missing template makes nothing and gives false, and the loading goes on; only the game
    // step looks at the result.
    if (recipe) Template{address, recipe->build}.Instantiate();
    return recipe != nullptr;
}

}  // namespace

void ResoucesLoader::OnCreate() {
    Engine::Current().targetFrameRate = Globals::targetFramerate;
}

void ResoucesLoader::OnFirstFrame() {
    Globals::appState = AppState::init;
    if (const auto splashSprite = Assets::Load<Sprite>(kSplash)) splash->sprite = *splashSprite;
    SetSplashAlpha(1);
    StartRoutine(Load());
}

void ResoucesLoader::SetLoading(float value) {
    SceneObject& bar = loading->Object();
    // The bar scales about its middle, so it is also shifted to keep its left end in place: at 0.5
    // the middle lies a quarter of the length left of centre.
    bar.SetLocalPosition({(Clamp01(value) - 1) * kBarLength / 2, bar.LocalPosition().y, bar.LocalPosition().z});
    bar.SetLocalScale({value * kFullBarScale, bar.LocalScale().y, bar.LocalScale().z});
}

Routine ResoucesLoader::EndStep(std::string key, float progress) {
    // Taken before the wait below. A step without a key is not recorded.
    if (!key.empty()) loadingTimes.emplace_back(std::move(key), Time::Real() - stepStart);
    SetLoading(progress);
    co_await NextFrame{};
    // The next step's clock starts after the frame, so drawing the bar is not charged to it.
    stepStart = Time::Real();
}

Routine ResoucesLoader::Load() {
    Globals::initialResourceLoading = true;
    WickGDPR::Init();
    co_await EndStep("", 0.02f);
    if (const auto sky = Assets::Load<SkyMaterial>("Materials/_Skybox/Skybox 2")) Environment::SetSky(sky);
    co_await EndStep("skybox", 0.1f);
    Make("Audio");
    co_await EndStep("audio", 0.2f);
    // The economy and the sprites come before the menu, because the level select reads both when
    // it first paints its pages.
    Make("Economy");
    co_await EndStep("Economy", 0.3f);
    Make("SpriteManager");
    co_await EndStep("sprite manager", 0.3f);
    co_await LoadMenu();
    co_await LoadGame();
    Make("ScreenshotUI");
    co_await NextFrame{};
    co_await EndStep("screenshot", 0.8f);
    co_await EndStep("", 0.9f);

    loading->Object().SetActive(false);
    loadingBG->Object().SetActive(false);
    Audio::StartMusic(MusicMode::menu, 2);
    co_await EndStep("", 1);
    co_await FadeSplash();
    HandOver();
}

Routine ResoucesLoader::LoadMenu() {
    SetLoading(0.4f);
    Make("UI");
    // Keeps taps from reaching the menu while it is still being built behind the splash.
    UserInterface::SetTouchActive(false);
    // The level select builds its pages in its first frame.
    co_await NextFrame{};
    co_await NextFrame{};
    if (UserInterface* shell = UserInterface::GetInstance()) shell->Init();
    co_await EndStep("menu", 0.4f);
}

Routine ResoucesLoader::LoadGame() {
    SetLoading(0.7f);
    // The ball and the camera come with this template, so they are touched only if it was made.
    // The two frames give the new objects time to start before they are stilled.
    if (Make("_GAME_")) {
        co_await NextFrame{};
        co_await NextFrame{};
        BallBehaviour::GetInstance()->StopMovement();
        BallBehaviour::GetInstance()->SetToNeutralPosition();
        OrbitCamera::GetInstance()->Enable(false);
    }
    co_await EndStep("_game_", 0.8f);
}

Routine ResoucesLoader::FadeSplash() {
    constexpr float kFadeSpeed = 3;
    // Takes about a third of a second. The last step may go below 0, which is why the alpha is set
    // to 0 afterwards.
    for (float alpha = 1; alpha > 0; alpha -= Time::Delta() * kFadeSpeed) {
        SetSplashAlpha(alpha);
        co_await NextFrame{};
    }
    SetSplashAlpha(0);
    co_await NextFrame{};
    // SetSplashAlpha writes to the splash, so it must not be called after this.
    splash->Object().DestroyNow();
    co_await NextFrame{};
}

void ResoucesLoader::SetSplashAlpha(float alpha) {
    splash->color.a = splashGreyLeft->color.a = splashGreyRight->color.a = alpha;
}

void ResoucesLoader::HandOver() {
    // No frame may be awaited from here on, as the loader is on its way out while the rest still
    // reads its times.
    Object().Destroy();
    std::string report;
    for (const auto& [key, seconds] : loadingTimes) report += fmt::format("{} : loadtime = {:.5f}\n", key, seconds);
    Log::Info("{}", report);

    Globals::appState = AppState::menu;
    if (UserInterface* shell = UserInterface::GetInstance()) shell->DoAfterLoadingFinished();
    Globals::initialResourceLoading = false;
    // Comes last, when the splash is gone and the menu has been told.
    Assets::ReleaseUnused();
}

}  // namespace orb
