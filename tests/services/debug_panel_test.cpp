/*
 * Opens the debug panel in a started game and uses it as a person would: reading fields, opening a
 * long value, trying an ad, scrolling and switching the environment. Extra categories are
 * registered during the start, so that the panel finds them when it is built.
 */
#include "engine/ui/inspection.h"
#include "sdk/attribution/attribution.h"
#include "sdk/debug/debugger_category.h"
#include "sdk/debug/sdk_debugger.h"
#include "sdk/inheritor_finder.h"
#include "services/services_test.h"

namespace orb {
namespace {

using namespace testing;

using DebugPanelTest = ServicesTest;

// Throws while the panel is being filled. The failure is logged once and the other categories must
// still appear.
struct Broken final : DebuggerCategoryT<Broken> {
    std::vector<DebuggerField> Fields() const override { throw std::runtime_error("no fields"); }
};

struct Lengths final : DebuggerCategoryT<Lengths> {
    std::vector<DebuggerField> Fields() const override {
        // The two lengths sit on either side of the limit: 20 characters are shown in the row,
        // while 21 appear only in the dialog.
        return {{"Short", std::string(20, 's')}, {"Long", std::string(21, 'l')}};
    }
};

TEST_F(DebugPanelTest, ShowsLongValuesInADialogAndSurvivesABrokenCategory) {
    Start(Json::object(), InterfaceInheritorFinder::Register<IDebuggerCategory, Broken, Lengths>);
    game->Tap("DebugPanel");
    game->Wait(0.5);
    EXPECT_EQ(log.Count("Failed to create category element for"), 1);
    EXPECT_THAT(game->Texts(), AllOf(Contains("Valid").Times(4), Contains("Invalid").Times(4),
                                     Contains(std::string(20, 's')), Not(Contains(std::string(21, 'l')))));
    game->Tap("Long");
    EXPECT_THAT(game->Texts(), Contains(std::string(21, 'l')));
    // The back key closes one layer at a time: first the dialog, which leaves the panel usable,
    // then the panel itself.
    game->Back();
    EXPECT_TRUE(game->CanTap("Long"));
    game->Back();
    EXPECT_TRUE(game->CanTap("DebugPanel"));
}

TEST_F(DebugPanelTest, TriesAdsAndSwitchesTheSandboxWithoutGivingTheTokenAway) {
    const Json settings{{"attributionToken", "secret-12345"}};
    PlayEarlierLaunch([&] {
        StartAndSettle(settings);
        SdkDebugger::Show();
        game->Tap("ShowRewardedVideo");
        game->Wait(0.1);
        game->Back();
        EXPECT_TRUE(game->CanTap("ShowRewardedVideo"));
        EXPECT_THAT(TakeEvents(), Contains(AllOf(HasSubstr("show_end"), HasSubstr("placement=test"))));

        // The wanted rows lie further down, so the list is dragged upwards and given two seconds
        // to come to rest.
        game->Drag({0.5f, 0.1f}, {0.5f, 0.85f}, 0.3);
        game->Wait(2);
        // The token has 12 characters; the first 8 are masked and the last 4 stay visible for
        // comparison.
        EXPECT_THAT(game->Texts(), IsSupersetOf({"********2345", "Production", "Organic"}));
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
        game->Tap("SwitchSandboxMode");
        // The switch ends the game, as the new environment takes effect at the next launch. The
        // start below has the same settings, so the sandbox can only come from what the first
        // launch stored.
        EXPECT_TRUE(game->HasQuit());
    });
    Start(settings);
    EXPECT_EQ(IGlobalService<KavoAdjust>::Global()->Environment(), AttributionEnvironment::Sandbox);
}

}  // namespace
}  // namespace orb
