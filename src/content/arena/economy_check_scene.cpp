/*
 * Builds a small test screen for the economy: one object carries the economy and its tester, and a
 * column of buttons calls the sharing and ad methods of a test label.
 */
#include "content/arena/arena_scene.h"
#include "content/kit/kit.h"
#include "economy/economy.h"
#include "economy/economy_test_label.h"
#include "engine/scene/scene.h"

namespace orb {

using namespace kit;

void BuildEconomyCheckScene() {
    SceneObject& economy = Scene::Create("Economy");
    economy.Add<Economy>().CallAfter(0.1, Economy::InitServices);
    economy.Add<EconomyTester>();

    const Node canvas = PortraitCanvas(Scene::Create("Canvas"));
    Backdrop(canvas);
    const Node column = Column(canvas);
    // The component added to this empty label is what the buttons below call, so the label has to
    // be made before them.
    auto& label = Label(column, "", type::kTitle).Add<EconomyTestLabel>();
    SecondaryButton(column, "Facebook").Bind(label, &EconomyTestLabel::PostToFB);
    SecondaryButton(column, "Twitter").Bind(label, &EconomyTestLabel::PostToTwitter);
    SecondaryButton(column, "Share").Bind(label, &EconomyTestLabel::PostToOther);
    SecondaryButton(column, "Ad").Bind(label, &EconomyTestLabel::ShowInterstitialAd);
    SecondaryButton(column, "Rewarded ad").Bind(label, &EconomyTestLabel::ShowRewardedAd);
}

}  // namespace orb
