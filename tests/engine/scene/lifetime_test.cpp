/*
 * Pins down when components get their hooks: through a frame, a template, a scene load, an edit
 * scene, time in the background and destruction. Probes report hook names to a listener that
 * appends them to one trace, which a test takes and compares whole. The last test strikes at the
 * scene from inside a chosen hook and checks that creations and destructions balance once the
 * engine is gone.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/scene/edit_scene.h"
#include "engine/scene/template.h"
#include "support/probe.h"
#include "support/test_engine.h"

namespace orb {
namespace {

/// Something of every kind that can call back into a component later.
void StartEverything(Probe& probe) {
    // Takes the probe as a parameter, which the coroutine keeps in its frame; a capture would stay
    // in the lambda object, gone by the time the routine resumes.
    const auto wait = [](Probe& p) -> Routine {
        co_await NextFrame{};
        p.Report("routine");
        co_await EndOfFrame{};
        p.Report("end");
    };
    probe.StartRoutine(wait(probe));
    probe.CallAfter(0, [&probe] { probe.Report("call"); });
    Sequence(&probe).AppendCallback([&probe] { probe.Report("tween"); });
    if (!probe.IsAlive()) return;
    auto& animator = probe.Object().Add<Animator>();
    animator.State("Play").EventAt(0, &probe, [&probe] { probe.Report("clip"); });
    animator.Play();
}

struct Lifetime : testing::Test {
    Probe::Listener Tracer(std::string prefix = "") {
        return [this, prefix = std::move(prefix)](Probe&, std::string_view hook) {
            (trace += prefix).append(hook) += ' ';
        };
    }
    std::string Taken() { return std::exchange(trace, ""); }

    // Declared before `game` and so destroyed after it: hooks that run while the engine goes down
    // still find the string.
    std::string trace;
    TestEngine game;
};

TEST_F(Lifetime, AFrameRunsItsPhasesInOrder) {
    // A frame of 0.04 s holds two steps of 0.02 s, hence "step step" below.
    game.fps = 25;
    auto& probe = Scene::Create("A").Add<Probe>(Tracer());
    StartEverything(probe);
    // Destroy waits for the end of the frame: the probe still goes through its phases, and
    // "disable destroy" comes last.
    probe.Object().Destroy();
    game.RunFrames();
    EXPECT_EQ(Taken(), "create enable first step step frame routine call tween clip after end disable destroy ");
}

TEST_F(Lifetime, ATemplateIsWiredBeforeItsHooksAndInactivePartsWait) {
    const Template pair{"Pair", [&](SceneObject& root) {
                            root.Add<Probe>(Tracer("a."));
                            root.AddChild("Shown").Add<Probe>(Tracer("b.")).SetEnabled(false);
                            root.AddChild("Hidden").SetActive(false).Add<Probe>(Tracer("c."));
                            trace += "built ";
                        }};
    SceneObject& root = pair.Instantiate();
    // Create reaches b although it is disabled, as its object is active; c, on an inactive object,
    // gets no hook yet.
    EXPECT_EQ(Taken(), "built a.create b.create a.enable ");
    EXPECT_EQ(Scene::Find("Hidden"), nullptr);
    root.FindChild("Hidden")->SetActive(true);
    EXPECT_EQ(Taken(), "c.create c.enable ");
    root.SetActive(false);
    // Three frames add nothing: b was not enabled, so it gets no disable either.
    game.RunFrames(3);
    EXPECT_EQ(Taken(), "a.disable c.disable ");
}

TEST_F(Lifetime, AnEmptyRefIsLoggedAndTheFrameGoesOn) {
    Scene::Create("Faulty").Add<Probe>([](Probe&, std::string_view hook) {
        if (hook == "frame") Ref<SceneObject>()->SetActive(true);
    });
    Scene::Create("Sound").Add<Probe>(Tracer());
    game.RunFrames();
    EXPECT_EQ(game.log.Take("In Probe of 'Faulty': An empty Ref<orb::SceneObject>"), 1);
    EXPECT_EQ(Taken(), "create enable first frame after ");
}

TEST_F(Lifetime, ALoadReplacesAllButKeptObjectsOnTheNextFrame) {
    Scene::Register("Next", [] { Scene::Create("New"); });
    Scene::Create("Kept").AddChild("Inside").KeepAcrossScenes();
    const Ref<SceneObject> old = Scene::Create("Old");
    // Load leaves the present scene standing until the next frame, so `old` still holds here. An
    // unknown name throws at the call.
    Scene::Load("Next");
    EXPECT_TRUE(old);
    game.RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::Find("Inside") && Scene::Find("New"));
    EXPECT_THROW(Scene::Load("Nowhere"), std::invalid_argument);
}

TEST_F(Lifetime, AParentCanSaveAChildFromItsOwnDestruction) {
    SceneObject& carrier = Scene::Create("Map").AddChild("Carrier");
    const Ref<SceneObject> ball = carrier.AddChild("Ball");
    // The hook must run before the children are destroyed: once Ball is a root, it no longer goes
    // down with the tree.
    carrier.Add<Probe>([ball](Probe&, std::string_view hook) {
        if (hook == "destroy") ball->SetParent(nullptr);
    });
    carrier.Root().DestroyNow();
    game.RunFrames();
    EXPECT_EQ(Scene::Objects(), std::vector{ball.Get()});
}

TEST_F(Lifetime, AnEditSceneIsApartAndWhatItPublishesComesToLife) {
    Scene::Create("Outside");
    {
        EditScene edit;
        EXPECT_EQ(Scene::Find("Outside"), nullptr);
        SceneObject& level = Scene::Create("Level");
        level.AddChild("Piece").Add<Probe>(Tracer());
        Scene::Create("Handle").Add<Probe>(Tracer("handle."));
        edit.RunFrame();
        // Publish runs no hook by itself; create and enable come when `edit` ends with the block.
        // Handle, left unpublished, goes without a destroy hook.
        edit.Publish(level);
        EXPECT_EQ(Taken(), "edit handle.edit ");
    }
    EXPECT_EQ(Taken(), "create enable ");
    EXPECT_TRUE(Scene::Find("Piece") && Scene::Find("Outside") && !Scene::Find("Handle"));
}

TEST_F(Lifetime, TheGameStandsStillInTheBackgroundAndAQuitPassesThroughIt) {
    Scene::Create("A").Add<Probe>(Tracer());
    game.RunFrames();
    const double before = Time::Now();
    Taken();
    game.engine.SetInBackground(true);
    game.RunFor(5);
    game.engine.SetInBackground(false);
    EXPECT_EQ(Time::Now(), before);
    game.engine.Quit();
    game.engine.Quit();
    // Three pairs: into the background, back again, and on the first Quit, which then adds "quit".
    // The second Quit adds nothing, nor did the five seconds away.
    EXPECT_EQ(Taken(), "focus background focus background focus background quit ");
}

/// Builds a parent, a child with a probe, and a sibling; `strike` runs once, inside the child's hook `when`.
void StrikeInside(std::string_view when, void (*strike)(Probe&)) {
    bool struck = false;
    int creations = 0;
    int destructions = 0;
    {
        TestEngine game;
        const auto count = [&](Probe&, std::string_view hook) {
            creations += hook == "create";
            destructions += hook == "destroy";
        };
        const auto attack = [&](Probe& probe, std::string_view hook) {
            EXPECT_TRUE(probe.IsAlive()) << "got " << hook << " after its end";
            count(probe, hook);
            // `struck` is set before the strike runs, since a strike can set off further hooks.
            // Counting comes first, as the strike may end the probe.
            if (hook == when && !std::exchange(struck, true)) strike(probe);
        };
        Ref<Probe> probe;
        // Build holds the hooks back until the family is complete: a strike from "create" already
        // looks up Sibling, which is added last.
        Scene::Build([&] {
            SceneObject& parent = Scene::Create("Parent");
            parent.Add<Probe>(count);
            probe = parent.AddChild("Child").Add<Probe>(attack);
            parent.AddChild("Sibling").Add<Probe>(count);
        });
        // A strike in "create" or "enable" may have ended the child by now.
        if (probe) StartEverything(*probe);
        game.RunFrames(4);
        // Brings on focus, background and quit; the DestroyNow below brings disable and destroy if
        // the child still lives.
        game.engine.Quit();
        if (probe) probe->Object().DestroyNow();
    }
    EXPECT_TRUE(struck);
    EXPECT_EQ(creations, destructions);
}

TEST(Destruction, IsSafeInsideEveryKindOfCallback) {
    void (*const strikes[])(Probe&) = {
        [](Probe& probe) { probe.Destroy(); },
        [](Probe& probe) { probe.DestroyNow(); },
        [](Probe& probe) { probe.Object().Root().Destroy(); },
        [](Probe& probe) { probe.Object().DestroyNow(); },
        [](Probe& probe) { probe.Object().Root().DestroyNow(); },
        [](Probe& probe) { probe.Object().Root().FindChild("Sibling")->DestroyNow(); },
        [](Probe& probe) { probe.Object().AddChild("Late").Add<Probe>([](Probe&, std::string_view) {}); },
    };
    for (const char* hook : {"create", "enable", "first", "step", "frame", "routine", "call", "tween", "clip", "after",
                             "end", "focus", "background", "quit", "disable", "destroy"}) {
        for (size_t i = 0; i < std::size(strikes); ++i) {
            SCOPED_TRACE(testing::Message() << hook << ", strike " << i);
            StrikeInside(hook, strikes[i]);
        }
    }
}

}  // namespace
}  // namespace orb
