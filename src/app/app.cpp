#include "app/app.h"

#include "app/content.h"
#include "engine/core/fatal_error.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"

namespace orb {
namespace {

/// How a game layer starts, and the shapes of screen that it can fill.
struct GameLayer {
    const char* firstScene;
    PixelSize size;
    float narrowest;
    float widest;
};

constexpr GameLayer kMeta{"Splash", {540, 960}, 9.0f / 21, 3.0f / 4};
constexpr GameLayer kArena{"Arena", {1280, 720}, 4.0f / 3, 21.0f / 9};

}  // namespace

App::App(const LaunchOptions& options, Clock& clock) : engine(clock, options.seed) {
    // First, so that the folder outlasts every system that writes to it.
    options.dataDir.empty() ? DataFolder::OpenTemporary() : DataFolder::Open(options.dataDir);
    DeviceProfile::Current().developerMode = options.dev;

    const GameLayer& layer = options.arena ? kArena : kMeta;
    Screen::SetSurfaceSize(options.size.value_or(layer.size));
    Screen::SetAspectRange(layer.narrowest, layer.widest);
    firstScene_ = options.scene.empty() ? layer.firstScene : options.scene;

    RegisterContent();
}

void App::Start() {
    if (!Scene::IsRegistered(firstScene_)) throw FatalError{"There is no scene named '" + firstScene_ + "'"};
    Scene::Load(firstScene_);
}

}  // namespace orb
