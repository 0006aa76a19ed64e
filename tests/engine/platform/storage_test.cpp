/*
 * Exercises the preference store and the install id across simulated launches that share one
 * temporary data folder. A launch builds a fresh engine, opens the folder and runs a piece of
 * play; what a later launch reads must therefore have come through the files. Other tests damage
 * those files between launches, or lower the process's file size limit so that a write breaks off
 * partway, and then check the log, the old contents and the next attempt.
 */
#include <cmath>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/probe.h"
#include "support/test_engine.h"

namespace orb {
namespace {

using testing::HasSubstr;

struct StorageTest : testing::Test {
    /// One launch on the test's data folder.
    void Launch(const std::function<void(TestEngine&)>& play) {
        // The engine lives only for this call, so its shutdown is part of the launch and is over
        // before the caller looks at the files.
        TestEngine test;
        DataFolder::Open(folder.Path());
        play(test);
    }
    // A missing file reads as empty text, so callers can search the result without checking first.
    std::string Stored() const { return ReadFile(store).value_or(""); }

    TemporaryFolder folder;
    // Must stay below folder: members are initialised in order of declaration, and this one asks
    // folder for its path.
    std::string store = folder.PathOf("prefs.json");
};

TEST_F(StorageTest, ValuesKeepTheirTypeFromOneLaunchToTheNext) {
    Launch([](TestEngine&) {
        Preferences::SetInt("least", INT32_MIN);
        Preferences::SetFloat("tenth", 0.1f);
        // A whole number set as a float must not turn into an int on the way through the file,
        // which is why GetInt falls back to -1 in the next launch.
        Preferences::SetFloat("whole", 2);
        Preferences::SetString("text", "{\"name\": \"Zoë\"}\n");
        Preferences::SetInt("deleted", 1);
        Preferences::DeleteKey("deleted");
        // JSON can express neither NaN nor a lone 0xff byte. Such values may be lost, but they
        // must not make the whole file unreadable, so the next launch expects no report of damage.
        Preferences::SetFloat("not a number", NAN);
        Preferences::SetString("not UTF-8", "\xff");
    });
    Launch([](TestEngine& test) {
        EXPECT_EQ(Preferences::GetInt("least"), INT32_MIN);
        EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
        EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
        EXPECT_EQ(Preferences::GetString("text"), "{\"name\": \"Zoë\"}\n");
        EXPECT_FALSE(Preferences::HasKey("deleted"));
        EXPECT_EQ(Preferences::GetFloat("not a number", 7), 7);
        EXPECT_EQ(test.log.Count("damaged"), 0);
    });
}

TEST_F(StorageTest, WhatTheBackgroundAndQuitHooksStoreReachesTheDisk) {
    Launch([&](TestEngine& test) {
        // Stores a key named after the hook that ran, so the file's text shows which hooks came
        // before the write.
        Scene::Create("Saver").Add<Probe>([](Probe&, std::string_view hook) { Preferences::SetInt(hook, 1); });
        test.engine.SetInBackground(true);
        // There is no call to Save here: the write must be complete by the time SetInBackground
        // returns.
        EXPECT_THAT(Stored(), HasSubstr("\"background\": 1"));
        test.engine.Quit();
        EXPECT_THAT(Stored(), HasSubstr("\"quit\": 1"));
    });
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideAndTheLastGoodCopyUsed) {
    Launch([](TestEngine&) { Preferences::SetInt("coins", 120); });
    const std::string good = Stored();
    // The cases cover an empty file, one cut short, stray bytes, JSON whose root is not an object,
    // a value of an unsupported type, and 4294967296, which is 2^32 and does not fit an int. Since
    // the good text is back at the end of a round, the next one starts from the same state.
    for (const std::string damage :
         {"", "{\"coins\": 1", "\x01\xfe", "[1]", "{\"coins\": {}}", "{\"coins\": 4294967296}"}) {
        SCOPED_TRACE(damage);
        WriteFileAtomically(store, damage);
        Launch([](TestEngine& test) {
            EXPECT_EQ(Preferences::GetInt("coins"), 120);
            EXPECT_EQ(test.log.Count("using the last good copy"), 1);
        });
        EXPECT_EQ(ReadFile(store + ".damaged"), damage);
        EXPECT_EQ(Stored(), good);
    }
}

TEST_F(StorageTest, WithNoGoodCopyEitherTheGameStartsAfresh) {
    for (const std::string& path : {store, store + ".bak"}) WriteFileAtomically(path, "{\"coins\":");
    Launch([](TestEngine& test) {
        EXPECT_FALSE(Preferences::HasKey("coins"));
        EXPECT_EQ(test.log.Count("starting afresh"), 1);
    });
}

TEST_F(StorageTest, AWriteThatFailsHalfwayIsReportedLeavesTheOldFileAndIsTriedAgain) {
    Launch([&](TestEngine& test) {
        Preferences::SetInt("coins", 1);
        ASSERT_TRUE(Preferences::Save());
        const std::string before = Stored();
        // 5000 characters cannot fit under the limit of 1000 bytes set below, so the write breaks
        // off partway.
        Preferences::SetString("long", std::string(5000, 'x'));

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. With the hard limit unchanged, the process may raise it
        // again afterwards.
        const rlimit nearlyFull{1000, usual.rlim_max};
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        // The result is kept and checked later, because the limit holds for the whole process and
        // should be lifted before a failing check writes its own report.
        const bool saved = Preferences::Save();
        setrlimit(RLIMIT_FSIZE, &usual);

        EXPECT_FALSE(saved);
        EXPECT_EQ(test.log.Take("Cannot write"), 1);
        EXPECT_EQ(Stored(), before);
        EXPECT_FALSE(std::filesystem::exists(store + ".tmp"));
        // Nothing is set again before this call, so the failed save must have left the change
        // pending.
        EXPECT_TRUE(Preferences::Save());
        EXPECT_THAT(Stored(), HasSubstr("xxx"));
    });
}

TEST_F(StorageTest, ASaveInTheBackgroundReachesTheDiskAndOneThatFailsIsReportedAndMadeAgain) {
    Launch([&](TestEngine& test) {
        Preferences::SetInt("coins", 1);
        Preferences::StartSave();
        // The frame does not wait for the disk; the writer's thread gets there soon after.
        const auto reaches = [&](std::string_view text) {
            // Polls for up to 500 * 10 ms = 5 seconds, so a slow disk does not fail the test and a
            // lost write does not hang it.
            for (int tries = 0; tries < 500 && Stored().find(text) == std::string::npos; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return Stored().find(text) != std::string::npos;
        };
        EXPECT_TRUE(reaches(R"("coins": 1)"));
        const std::string before = Stored();

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit nearlyFull{1000, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        Preferences::SetString("long", std::string(5000, 'x'));
        Preferences::StartSave();
        // It waits for the writer, reports its failure, and fails itself as it tries again.
        const bool saved = Preferences::Save();
        setrlimit(RLIMIT_FSIZE, &usual);

        EXPECT_FALSE(saved);
        EXPECT_EQ(test.log.Take("Cannot write"), 2);
        EXPECT_EQ(Stored(), before);
        // The long text was set only once, so it can arrive now only if both failures left it
        // pending.
        Preferences::StartSave();
        EXPECT_TRUE(reaches("xxx"));
    });
}

TEST_F(StorageTest, TheInstallIdLastsAsLongAsItsFolder) {
    std::string first;
    Launch([&](TestEngine&) { first = Device::InstallId(); });
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    Launch([&](TestEngine&) { EXPECT_EQ(Device::InstallId(), first); });

    // This engine is not pointed at the test's folder, so it must not find the id kept there.
    const TestEngine elsewhere;
    EXPECT_NE(Device::InstallId(), first);
}

}  // namespace
}  // namespace orb
