/*
 * Builds the loading scene: a sky in two separate halves, a splash picture and a progress bar. The
 * loader component keeps the halves, so each can be moved without the other.
 */
#include "content/arena/shell/templates.h"
#include "content/kit/kit.h"
#include "engine/scene/scene.h"
#include "ui/resouces_loader.h"

namespace orb {

using namespace kit;

namespace {

constexpr Vector2 kBarSize{860, 28};
constexpr float kBarLine = -400;

/// One half of a sky that spans the screen.
Ref<Graphic> SkyHalf(Node canvas, std::string name, float left) {
    const Node half = Group(canvas, std::move(name));
    half.Transform().SetAnchors({left, 0}, {left + 0.5f, 1});
    half.Add<RectMask>();
    const Node screen = Group(half, "Screen");
    // Widens the backdrop to the full screen, of which the half's mask shows its own part. For
    // left = 0.5 the anchors run from -1 to 1 in a half that begins at mid-screen, which is the
    // whole screen again.
    screen.Transform().SetAnchors({-2 * left, 0}, {2 - 2 * left, 1});
    return Backdrop(screen);
}

}  // namespace

void BuildLoader() {
    SceneObject& root = Scene::Create("Loader");
    auto& loader = root.Add<ResoucesLoader>();
    const Node canvas = LandscapeCanvas(root, order::kLoading);
    loader.splashGreyLeft = SkyHalf(canvas, "LeftSky", 0);
    loader.splashGreyRight = SkyHalf(canvas, "RightSky", 0.5f);
    loader.splash = Icon(canvas, {}).Named("Splash").Size(1400, 800).At({0, 140});
    loader.loadingBG = Picture(canvas, skin::Groove(tone::kNight)).Size(kBarSize.x + 56, 64).At({0, kBarLine});

    const Node track = Box(canvas, "Track").At({0, kBarLine});
    // Lets the loader count in its own bar length, which the scale turns into 860 units on the
    // screen.
    track.Object().SetLocalScale({kBarSize.x / ResoucesLoader::kBarLength, 1, 1});
    loader.loading =
        Picture(track, {}, color::kGold).Size(ResoucesLoader::kBarLength / ResoucesLoader::kFullBarScale, kBarSize.y);
    // Comes last, as it needs the bar to be in place.
    loader.SetLoading(0);
}

}  // namespace orb
