#include "content/meta/meta_scenes.h"
#include "content/meta/meta_tables.h"
#include "content/meta/screens/title_card.h"
#include "content/services/services.h"
#include "content/stage/audio_template.h"
#include "engine/render/graphics_warm_up.h"
#include "meta/data/database.h"
#include "meta/game_manager.h"
#include "meta/meta_service_host.h"
#include "meta/splash/spl_control.h"
#include "meta/splash/system_config.h"

namespace orb {
namespace {

using namespace kit;

void BuildManager() {
    auto& manager = Scene::Create("GameManager").Add<GameManager>();
    FillCatalogues(manager);
    FillRewardTables(manager);
    manager.data.live = Data_User::kFullLives;
    manager.Object().Add<Database>();
    manager.Object().Add<MetaServiceHost>();
}

void BuildScreen() {
    const Node canvas = PortraitCanvas(Scene::Create("SplashCanvas"));
    BuildTitleCard(canvas);
    auto& splash = Scene::Create("SPl_Control").Add<SPl_Control>();
    splash.img_bar = ProgressBar(canvas, 0, tone::kGold).At({0, -540}).fill;
    splash.txtverrsion = Label(canvas, "", type::kSmall).At(Bottom, {0, 60});
    // The bar has a second to fill, in which the play scene's first frame can be made cheap.
    Scene::Create("GraphicsWarmUp").Add<GraphicsWarmUp>();
}

}  // namespace

void BuildSplashScene() {
    BuildManager();
    Scene::Create("SystemConfig").Add<SystemConfig>();
    // The meta game never changes its tune.
    AudioTemplate("music_game").Instantiate().KeepAcrossScenes();
    BuildScreen();
    AddServices();
}

}  // namespace orb
