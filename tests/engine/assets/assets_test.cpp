/*
 * Checks that asset requests are answered on a later frame, and only for owners that still live,
 * that a wrong address or type hands the callback nothing, and that reading a missing file raises
 * a fatal error naming it. The reference tests queue loads and then call RunFrames, which is when
 * the callbacks run.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_files.h"
#include "engine/assets/asset_reference.h"
#include "engine/core/fatal_error.h"
#include "engine/scene/template.h"
#include "support/test_engine.h"

namespace orb {
namespace {

TEST(AssetReference, ServesEachRequestOnALaterFrameAndReleasesWithoutHarm) {
    TestEngine game;
    Assets::RegisterValue("Maps/1", Template{"Map", [](SceneObject& root) { root.AddChild("Road"); }});
    AssetReference<Template> map("Maps/1");
    const auto place = [](const std::shared_ptr<Template>& loaded) { loaded->Instantiate(); };
    map.Load(&game, place);
    map.Load(&game, place);
    // The temporary owner dies at the end of this statement, before a frame has run, so its
    // request must be dropped.
    map.Load(std::make_unique<Tracked>().get(), place);
    EXPECT_TRUE(map.IsValid() && !map.IsDone());

    game.RunFrames();
    const std::weak_ptr<Template> loaded = map.Asset();
    EXPECT_FALSE(loaded.expired());
    map.Release();
    EXPECT_TRUE(loaded.expired());

    map.Load(&game, place);
    map.Release();
    game.RunFrames();
    // The two served requests each made a Map with a Road, 2 * 2 = 4. The dead owner's request and
    // the released one add nothing.
    EXPECT_EQ(Scene::Objects().size(), 4u);
}

TEST(AssetReference, AWrongAddressOrTypeCompletesWithNothing) {
    TestEngine game;
    Assets::RegisterValue("Number", 4);
    int failures = 0;
    for (const char* address : {"Number", "Nowhere"}) {
        AssetReference<Template>(address).Load(&game, [&](const auto& loaded) { failures += !loaded; });
    }
    game.RunFrames();
    EXPECT_EQ(failures, 2);
}

TEST(AssetFiles, AMissingFileIsFatalAndNamed) {
    EXPECT_THAT([] { AssetFiles::Read("art/none.svg"); },
                testing::Throws<FatalError>(testing::Field(&FatalError::message, testing::HasSubstr("art/none.svg"))));
}

}  // namespace
}  // namespace orb
