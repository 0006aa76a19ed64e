#include "content/meta/screens/screens.h"
#include "content/meta/screens/title_card.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "services/analytics/loading_screen.h"

namespace orb {
namespace {

using namespace kit;

/// Keeps the overlay's picture up once the overlay has gone, and fades it. The ball spawns and the camera cuts to it
/// a few frames after the map is in place, and that is not for the player to see.
class Curtain final : public Component {
public:
    Ref<SceneObject> overlay;
    Ref<CanvasGroup> picture;

    void OnAfterFrame() override {
        secondsLeft =
            overlay->IsActive() ? kHold + kFade : secondsLeft - std::min(Time::UnscaledDelta(), kLongestFrame);
        picture->alpha = Clamp01(secondsLeft / kFade);
        picture->Object().SetActive(secondsLeft > 0);
    }

private:
    static constexpr float kHold = 0.15f;
    static constexpr float kFade = 0.25f;
    static constexpr float kLongestFrame = 0.04f;

    float secondsLeft = 0;
};

}  // namespace

void BuildLoading(const ScreenContext& context) {
    const Node canvas = PortraitCanvas(Scene::Create("LoadingCanvas"), order::kLoading);
    const Node picture = Group(canvas, "Picture");
    BuildTitleCard(picture);
    Label(picture, "Loading...", type::kHeading).At({0, -540});

    const Node overlay = Group(canvas, "Loading");
    MakeScreen(overlay);
    overlay.Add<LoadingScreen>();
    context.ui.Loading = overlay;

    auto& curtain = canvas.Add<Curtain>();
    curtain.overlay = overlay;
    curtain.picture = picture.Add<CanvasGroup>();
}

}  // namespace orb
