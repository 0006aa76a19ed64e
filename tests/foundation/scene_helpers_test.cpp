/*
 * Checks which objects survive scene loads, how notifications are delivered, how the pool hands
 * out copies and how an installed app is detected. Load swaps in a freshly registered scene and
 * runs a frame, after which Names shows what is left. Singletons and pool copies are compared by
 * address or Ref, which tells a surviving object from a new one of the same name.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "foundation/check_application_installed.h"
#include "foundation/events/event_controller.h"
#include "foundation/pool_manager.h"
#include "foundation/scene/lifetime_rules.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb {
namespace {

struct Manager final : Singleton<Manager> {};
struct Popup final : SingletonSceneBehaviour<Popup> {};

struct SceneHelpers : testing::Test, TestEngine {
    void Load(const Action& build = [] {}) {
        // The frame number serves as a unique name because the frame run below advances it before
        // the next load.
        const std::string name = std::to_string(Time::FrameCount());
        Scene::Register(name, build);
        Scene::Load(name);
        RunFrames();
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const SceneObject* object : Scene::Objects()) names.push_back(object->name);
        return names;
    }
};

TEST_F(SceneHelpers, OnlyASingletonThatWasMadeOnRequestOutlivesTheScene) {
    const Ref<Manager> placed = Scene::Create("Placed").Add<Manager>();
    EXPECT_EQ(&Manager::Instance(), placed.Get());
    Load();
    EXPECT_FALSE(placed);
    // No Manager is left in the scene, so this call creates one, and that one survives the next
    // load.
    const Ref<Manager> made = Manager::Instance();
    Load();
    EXPECT_EQ(&Manager::Instance(), made.Get());
    EXPECT_THAT(Names(), testing::ElementsAre(testing::EndsWith("Manager (Singleton)")));
}

TEST_F(SceneHelpers, ASceneSingletonDropsLaterCopies) {
    Load([] {
        // The first copy becomes the instance and Twin is dropped. With keepAcrossScenes off, the
        // instance goes away with its scene.
        Scene::Create("Passing").Add<Popup>().keepAcrossScenes = false;
        Scene::Create("Twin").Add<Popup>();
    });
    EXPECT_THAT(Names(), testing::ElementsAre("Passing"));
    EXPECT_TRUE(Popup::IsInstanceExisting());
    Load();
    EXPECT_FALSE(Popup::IsInstanceExisting());

    const Ref<Popup> made = Popup::Instance();
    // Here the survivor was made on request, so the copy placed in the new scene is the one to go.
    Load([] { Scene::Create("Late").Add<Popup>(); });
    EXPECT_THAT(Scene::FindAll<Popup>(), testing::ElementsAre(made.Get()));
}

TEST_F(SceneHelpers, NotificationsWarnWhenUnheardAndWaitInGameTime) {
    Scene::Create("Button").Add<BaseEventDispatcher>().Notify(EventList::WinLevel);
    EXPECT_EQ(log.Count("EventController.OnNotify have not been subscribed!"), 1);

    std::vector<EventList::EventName> heard;
    EventController& controller = EventController::Instance();
    EXPECT_EQ(controller.Object().name, "BaseProject.EventController (Singleton)");
    controller.OnNotify.Subscribe(this, [&](EventList::EventName name, const auto&) { heard.push_back(name); });
    // At half speed the delay of 1 s takes 2 real seconds: after 1.9 only 0.95 has passed, after
    // 2.9 it is over.
    Time::SetScale(0.5f);
    controller.StartRoutine(controller.NotifiDelayResumable(EventList::BackToMenu, 1));
    RunFor(1.9);
    EXPECT_TRUE(heard.empty());
    RunFor(1);
    EXPECT_EQ(heard, std::vector{EventList::BackToMenu});
}

TEST_F(SceneHelpers, LifetimeRulesLeaveOneOfEach) {
    const Action build = [] {
        for (bool second : {false, true}) {
            Scene::Create("Menu").Add<Indestructible>();
            Scene::Create("Sun").Add<OnlyOne>();
            Scene::Create("Handle").Add<EditorTemporary>().lateDestroy = second;
            Scene::Create("Guide").Add<HideInGame>();
        }
    };
    // The second load meets the Menu kept from the first, so duplicates must be removed across
    // loads as well as within one scene.
    for (int load = 0; load < 2; ++load) {
        Load(build);
        EXPECT_THAT(Names(), testing::ElementsAre("Menu_INDESTRUCTIBLE_", "Sun"));
    }
}

TEST_F(SceneHelpers, ThePoolReusesFreedCopiesAndNeverDestroyedOnes) {
    // The quarter turn makes the template face right, which reveals whether a copy keeps the
    // template's own rotation.
    const auto crate =
        std::make_shared<Template>(Template{"Crate", [](SceneObject& root) { root.Rotate(Euler(0, 90, 0)); }});
    PoolManager& pool = PoolManager::Instance();
    pool.InitFirst(crate, 1);
    // A template can be registered once; a second attempt throws.
    EXPECT_THROW(pool.InitFirst(crate, 1), std::invalid_argument);

    SceneObject& first = pool.InitObject(crate, kUp, {});
    // The single prepared copy is already in use, so the pool has to create another. This call
    // passes no rotation, and the template's is kept.
    SceneObject& second = pool.InitObjectBall(crate, kRight);
    EXPECT_TRUE(IsNear(second.Forward(), kRight));
    // The first copy is released after a second, the other at once, so the next request gets the
    // second. The first is available again after 1.1 s.
    pool.DestroyObject(first, 1);
    pool.DestroyObject(second, 0);
    EXPECT_EQ(&pool.InitObject(crate, kDown, {}), &second);
    EXPECT_EQ(second.Position(), kDown);
    RunFor(1.1);
    EXPECT_EQ(&pool.InitObjectBall(crate, kZero), &first);

    pool.DestroyAllSceneObject(crate);
    pool.OnDes(crate);
    // A request right after the clearing must get a new copy, not one about to be destroyed. The
    // two objects counted at the end are the pool itself and this copy.
    const Ref<SceneObject> fresh = pool.InitObject(crate, kZero, {});
    RunFrames();
    EXPECT_TRUE(fresh);
    EXPECT_EQ(Scene::Objects(Search::All).size(), 2u);
}

TEST_F(SceneHelpers, AnAppCountsAsInstalledOnlyWhenTheDeviceCanLaunchIt) {
    EXPECT_FALSE(CheckApplicationInstalled::Check("here"));
    // An empty answer means the app cannot be launched, and an exception from the device counts as
    // not installed instead of reaching the caller.
    DeviceProfile::Current().findLaunchIntent = [](const std::string& name) -> std::string {
        if (name == "broken") throw std::runtime_error("refused");
        return name == "here" ? "launch" : "";
    };
    EXPECT_TRUE(CheckApplicationInstalled::Check("here"));
    EXPECT_FALSE(CheckApplicationInstalled::Check("gone"));
    EXPECT_FALSE(CheckApplicationInstalled::Check("broken"));
}

}  // namespace
}  // namespace orb
