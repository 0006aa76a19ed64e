/*
 * Exercises the base services of the SDK: service lookup, the event bus, stored preferences, the
 * main-thread queue, log levels and the wait for remote data. Most tests run inside a test engine
 * and build what they need as scene objects or local variables. Many check the log as well,
 * because misuse is reported there and, except for a failed lookup, not thrown.
 */
#include <gmock/gmock.h>

#include "sdk/bootstrapper.h"
#include "sdk/debugger.h"
#include "sdk/event_bus.h"
#include "sdk/kavo_go.h"
#include "sdk/kavo_prefs.h"
#include "sdk/kavo_setting.h"
#include "sdk/remote_config.h"
#include "support/test_engine.h"

namespace orb {
namespace {

using namespace testing;

struct SdkTest : Test, TestEngine {};

struct Config final : Component, IRemoteConfig {
    bool isFetched = false;

    bool IsDataFetched() const override { return isFetched; }
    std::string GetRemoteConfigData(std::string_view, std::string_view) const override { return "remote"; }
};

// The search goes from child to parent to scene to global, and passes over objects without a
// locator and locators without the type. It never goes inward, so `parent` cannot find what
// `child` registered. The type must match exactly: the global object is a `Config` but was
// registered as `IRemoteConfig`.
TEST_F(SdkTest, ALookUpWalksOutwardToTheNearestRegistration) {
    Config global, ofScene, ofParent;
    IRemoteConfig::Register(global);
    auto& parent = Scene::Create("Parent").Add<ServiceLocator>();
    auto& child = parent.Object().AddChild("Between").AddChild("Child").Add<ServiceLocator>();
    EXPECT_EQ(&child.Get<IRemoteConfig>(), &global);

    ServiceLocator& scene = Scene::Create("Scene").Add<ServiceLocatorScene>().Container();
    EXPECT_EQ(&child.Get<IRemoteConfig>(), &global);
    scene.Register<IRemoteConfig>(ofScene);
    EXPECT_EQ(&child.Get<IRemoteConfig>(), &ofScene);
    parent.Register<IRemoteConfig>(ofParent);
    EXPECT_EQ(&child.Get<IRemoteConfig>(), &ofParent);

    child.Register<Config>(global);
    EXPECT_THAT([&] { parent.Get<Config>(); },
                ThrowsMessage<std::invalid_argument>(StartsWith("Could not resolve type '")));
}

TEST_F(SdkTest, TheFirstRegistrationHoldsForAsLongAsItsObjectLives) {
    Config second;
    auto& first = Scene::Create("First").Add<Config>();
    IRemoteConfig::Register(first);
    IRemoteConfig::Register(second);
    EXPECT_EQ(log.Take("Service of type IRemoteConfig already registered"), 1);
    EXPECT_EQ(IRemoteConfig::Global(), &first);

    // Destroying the object frees its place, so `second`, refused before, can now register. It is
    // a local variable and not part of the scene, so the scene change leaves it registered.
    first.Object().DestroyNow();
    EXPECT_EQ(IRemoteConfig::Global(), nullptr);
    EXPECT_EQ(log.Take("IRemoteConfig is null!"), 1);
    IRemoteConfig::Register(second);
    Scene::Register("Next", [] {});
    Scene::Load("Next");
    RunFrames();
    EXPECT_EQ(IRemoteConfig::Global(), &second);
}

TEST_F(SdkTest, ARefusedGlobalContainerTakesOverWhenTheFirstIsGone) {
    // `Global` makes a container if there is none, so the one added next is refused, yet it stays
    // ready to step in.
    ServiceLocator& first = ServiceLocator::Global();
    ServiceLocator& second = Scene::Create("Second").Add<ServiceLocatorGlobal>().Container();
    EXPECT_EQ(log.Take("Another ServiceLocator is already configured as global"), 1);
    first.Object().DestroyNow();
    EXPECT_EQ(&ServiceLocator::Global(), &second);
}

struct Ping : IEvent {};

TEST_F(SdkTest, ABusSurvivesHandlersThatThrowLeaveOrJoin) {
    std::string heard;
    EventBinding<Ping> leaver([&] { heard += "leaver "; }), joiner([&] { heard += "joiner "; });
    auto doomed = std::make_unique<EventBinding<Ping>>([&] { heard += "doomed "; });
    EventBinding<Ping> first([](const Ping&) { throw std::runtime_error("ouch"); });
    // The handler changes the bus in the middle of a raise. In the first raise the throw is logged
    // and "first" is still heard, `doomed` and `leaver` are skipped, and `joiner` has to wait for
    // the second. The third comes after the clearing and reaches nobody. Two log lines for two
    // raises show that registering `first` twice counts once.
    first.Add([&] {
        heard += "first ";
        doomed.reset();
        EventBus<Ping>::Deregister(leaver);
        EventBus<Ping>::Register(joiner);
    });
    for (auto* binding : {&first, &first, &leaver, doomed.get()}) EventBus<Ping>::Register(*binding);

    EventBus<Ping>::Raise({});
    EventBus<Ping>::Raise({});
    EventBusUtil::Initialize<Ping>();
    EventBusUtil::ClearAllBuses();
    EventBus<Ping>::Raise({});
    EXPECT_EQ(heard, "first first joiner ");
    EXPECT_EQ(log.Take("Ping: ouch"), 2);
}

TEST_F(SdkTest, APreferenceFallsBackToItsDefault) {
    Preferences::SetString("key", "maybe");
    // The two reads below both fall back to `true`, but the unreadable text is logged just once.
    KavoPrefs<bool> flag("key", true);
    EXPECT_TRUE(flag.Value() && flag.Value());
    EXPECT_EQ(log.Count("Failed to deserialize StoredPrefs key 'key' to type 'bool'"), 1);

    std::vector<bool> heard;
    flag.RegisterOnValueChange(this, [&](bool value) { heard.push_back(value); });
    flag.SetValue(false);
    EXPECT_EQ(Preferences::GetString("key"), "false");
    EXPECT_FALSE(flag.Value());
    EXPECT_THAT(heard, ElementsAre(false));
    flag.Delete();
    EXPECT_TRUE(flag.Value());
}

TEST_F(SdkTest, TheQueueIsEmptiedInOneFrameWhateverItsActionsDo) {
    std::string order;
    KavoGo& go = KavoGo::Instance();
    // The inner action is queued while the queue is being emptied, so it lands behind 'a' and
    // still runs in the same frame. The throwing action is logged and the null one passed over;
    // neither stops those after them.
    go.InvokeOnMainThread([&] { go.InvokeOnMainThread([&] { order += 'b'; }); });
    go.InvokeOnMainThread([] { throw std::runtime_error("ouch"); });
    go.InvokeOnMainThread(nullptr);
    go.InvokeOnMainThread([&] { order += 'a'; });
    RunFrames();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(log.Take("ouch"), 1);
}

TEST_F(SdkTest, TheLogFollowsTheLevelInTheSettings) {
    AdDebugger::Log("one");
    AdDebugger::LogSilly("two");
    // Before this, ordinary lines are written and silly ones are not. From here on a warning still
    // gets through and an ordinary line does not.
    KavoSetting::Provide({.logLevel = ELogLevel::Warning});
    AdDebugger::Log("two");
    AdDebugger::LogWarning("one");
    EXPECT_EQ(log.Count("[Ads] one"), 2);
    EXPECT_EQ(log.Count("two"), 0);
}

TEST(SdkLogTest, OutsideARunningGameEveryLineIsWritten) {
    const LogCapture log;
    AdDebugger::LogSilly("chatter");
    EXPECT_EQ(log.Count("[Ads] chatter"), 1);
}

TEST_F(SdkTest, TheWaitForRemoteDataEndsWithItOrAfter20Seconds) {
    Config config;
    IRemoteConfig::Register(config);
    const RoutineHandle inVain = KavoGo::SStartResumable(RemoteConfigUtility::WaitForRemoteConfig());
    // The first wait has run 19.5 s when the second begins, and it passes its limit at 20 s during
    // the next step. The second is then 2 s old, sees the data and ends far short of its own
    // limit, so there is one timeout line and not two.
    RunFor(19.5);
    EXPECT_TRUE(inVain.IsRunning());
    const RoutineHandle inTime = KavoGo::SStartResumable(RemoteConfigUtility::WaitForRemoteConfig());
    RunFor(2);
    config.isFetched = true;
    RunFor(1.1);
    EXPECT_FALSE(inVain.IsRunning() || inTime.IsRunning());
    EXPECT_EQ(log.Take("RemoteConfig data fetch timeout."), 1);
}

}  // namespace
}  // namespace orb
