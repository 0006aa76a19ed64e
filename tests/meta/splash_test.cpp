#include <nlohmann/json.hpp>

#include "engine/platform/http.h"
#include "engine/scene/scene.h"
#include "game_support/game_test.h"
#include "meta/game_manager.h"
#include "meta/splash/spl_control.h"
#include "sdk/ads/ad_network.h"
#include "support/loopback_server.h"

namespace orb {
namespace {

using namespace testing;

/// Keeps every caller waiting until the test ends the consent step, as a player reading the form would.
struct HeldConsent final : Component, IConsentController {
    std::vector<std::function<void(const std::string&)>> waiting;

    bool CanRequestAds() const override { return true; }
    std::string ConsentStatus() const override { return "Held"; }
    void GatherConsent(std::function<void(const std::string& error)> done) override {
        waiting.push_back(std::move(done));
    }
    void OnCreate() override { IConsentController::Register(*this); }
};

struct Bar {
    LoopbackServer::Reply served;
    double seconds;
};
class SplashBarTest : public GameTest, public WithParamInterface<Bar> {};

TEST_P(SplashBarTest, FillsForAsLongAsTheFetchedValuesSay) {
    LoopbackServer server;
    server.Answer("/config", GetParam().served);
    const nlohmann::json settings{{"remoteConfigUrl", server.Url("/config")}};
    WriteFileAtomically(dataFolder.PathOf("services.json"), settings.dump(), Durability::Cached);
    Ref<HeldConsent> consent;
    Launch([&] {
        SceneObject& holder = Scene::Create("HeldConsent");
        // The splash may hand over to other scenes, and the held callbacks must outlive such a
        // change.
        holder.KeepAcrossScenes();
        consent = holder.Add<HeldConsent>();
    });
    ASSERT_TRUE(game->WaitUntil([&] { return !consent->waiting.empty() && !Http::IsBusy(); }));
    game->Wait(0.1);
    log.Take("already registered");

    const double start = game->Elapsed();
    // The list is emptied before the calls, so a callback that asks for consent again cannot alter
    // the vector being looped over.
    for (const auto& done : std::exchange(consent->waiting, {})) done({});
    ASSERT_TRUE(game->WaitUntil([] { return SPl_Control::Instance().showAdsOpen; }));
    EXPECT_NEAR(game->Elapsed() - start, GetParam().seconds, 0.1);
}

// The 500 reply carries a valid value of 3 yet gives 1 second, so the body of a failed reply does
// not count. An empty object gives 6, and a value of 0 leaves no wait at all.
INSTANTIATE_TEST_SUITE_P(, SplashBarTest,
                         Values(Bar{{500, R"({"time_load_startapp": 3})"}, 1}, Bar{{.body = "{}"}, 6},
                                Bar{{.body = R"({"time_load_startapp": -3})"}, 4},
                                Bar{{.body = R"({"time_load_startapp": 0})"}, 0},
                                Bar{{.body = R"({"startapp_enable": 0, "time_load_startapp": 3})"}, 1}));

}  // namespace
}  // namespace orb
