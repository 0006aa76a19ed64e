/*
 * Lays out a test canvas whose buttons ask for rewarded, interstitial and banner ads and open the
 * debug panel. The first two kinds go through `AdTester`, whose callbacks raise counters that it
 * writes into a label every frame, while the banner and the panel are called directly.
 */
#include "content/services/services_scene.h"

#include <fmt/core.h>

#include "content/services/service_canvas.h"
#include "content/services/services.h"
#include "engine/scene/scene.h"
#include "sdk/debug/sdk_debugger.h"
#include "services/ads/iaa_controller.h"

namespace orb {
namespace {

using namespace kit;

/// Asks for ads, and counts the callbacks.
class AdTester final : public Component {
public:
    // `OnFrame` uses it unchecked, so it has to be set before the first frame.
    Ref<Text> tally;

    void AskForInterstitial() {
        // The count goes up when the controller calls back, not at the press, so a request without
        // a callback leaves the tally as it was.
        IAAController::Instance->ShowInterstitialAds([self = Ref(this)] { ++self->continues; }, "test");
    }
    void AskForReward() {
        IAAController::Instance->ShowRewardAds([self = Ref(this)] { ++self->rewards; }, "test");
    }

    void OnFrame() override { tally->text = fmt::format("Continued {}, rewarded {}", continues, rewards); }

private:
    int continues = 0;
    int rewards = 0;
};

}  // namespace

void BuildServicesScene() {
    AddServices();
    const Node canvas = ServiceCanvas(Scene::Create("Tester"), order::kMenu);
    auto& tester = canvas.Add<AdTester>();
    Backdrop(canvas);
    tester.tally = Label(canvas, "", type::kHeading).At(Top, {0, -90});
    const Node buttons = Column(canvas);
    MainButton(buttons, "Rewarded").Bind(tester, &AdTester::AskForReward);
    SecondaryButton(buttons, "Interstitial").Bind(tester, &AdTester::AskForInterstitial);
    SecondaryButton(buttons, "Banner on").Bind(tester, [] { IAAController::Instance->ShowBanner(); });
    SecondaryButton(buttons, "Banner off").Bind(tester, [] { IAAController::Instance->HideBanner(); });
    QuietButton(canvas, "Debug panel").At(Bottom, {0, space::kMargin}).Bind(tester, SdkDebugger::Show);
}

}  // namespace orb
