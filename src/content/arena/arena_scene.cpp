/*
 * Fills the asset registry with the arena layer's parts under fixed addresses. Templates are
 * stored as build functions, so registering one does not run it. The services and the loader come
 * last.
 */
#include "content/arena/arena_scene.h"

#include "content/arena/screens/screens.h"
#include "content/arena/shell/templates.h"
#include "content/courses/arena/arena_level.h"
#include "content/services/services.h"
#include "content/stage/audio_template.h"
#include "content/stage/play_rig.h"
#include "economy/economy.h"
#include "engine/assets/assets.h"
#include "engine/render/sky.h"
#include "engine/ui/sprite.h"

namespace orb {
namespace {

void Register(const std::string& address, std::function<void(SceneObject&)> build) {
    Assets::RegisterValue(address, Template{address, std::move(build)});
}

}  // namespace

void BuildArenaScene() {
    Assets::RegisterValue("Splash", Sprite("logo"));
    Assets::RegisterValue("Materials/_Skybox/Skybox 2", SkyMaterial{});
    // The address given here counts; from the shared template just its build function is taken.
    Register("Audio", AudioTemplate().build);
    Register("Economy", [](SceneObject& root) { root.Add<Economy>(); });
    Register("SpriteManager", BuildSpriteManager);
    Register("UI", BuildShell);
    Register("ArenaLevels", BuildArenaPage);
    Register("ArenaCrossPromo", BuildPromoPage);
    Register("_GAME_", [](SceneObject& root) { BuildPlayRig(kLandscapeFieldOfView, &root); });
    Register("ScreenshotUI", ShareCardTemplate().build);
    RegisterArenaLevels();

    // Stays behind the registering above, so that the loader finds the addresses filled however
    // soon it looks them up.
    AddArenaServices();
    BuildLoader();
}

}  // namespace orb
