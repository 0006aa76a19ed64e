/*
 * Follows the player's record and the usage record through preferences: writing, reading,
 * comparing, repairing damaged input and counting across launches. Most tests plant a saved text
 * before the launch, or change the live record, and then compare JSON. Flattening turns nested
 * records into paths and single values, which lets the tests visit fields without listing them.
 * Tests that depend on time move the clock or subtract the time already elapsed, so the launch's
 * own duration does not shift their limits.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "game_support/meta_test.h"
#include "meta/data/database.h"
#include "meta/data/saved_text.h"

namespace orb {
namespace {

using Json = nlohmann::ordered_json;
using namespace testing;

class SaveRecordTest : public MetaTest {
protected:
    static Json Saved() { return Json::parse(Preferences::GetString("Data_User")); }
};

TEST_F(SaveRecordTest, ANewPlayerHasTheFirstOfEverythingAndIsSavedWithWhatIsOwed) {
    LaunchToMenu();
    EXPECT_TRUE(Preferences::HasKey("Data_User"));
    // This handler adds 7 to the record that is being saved. The saved text must show it while the
    // live count stays 0, so saving may not write such additions back.
    GameManager::Instance->OnBeforeSave.Subscribe(&Ui(), [](Data_User& record) { record.coin += 7; });
    game->Background();

    const Json saved = Saved();
    EXPECT_EQ(saved.begin().key(), "level");
    EXPECT_EQ(saved["live"], 5);
    EXPECT_EQ(saved["coin"], 7);
    EXPECT_EQ(PlayerData().coin, 0) << "what is owed is paid by its owner";
    EXPECT_EQ(saved["lastActiveTime"], Time::Utc().ToString());
    EXPECT_EQ(saved["giftBoxProgress"].dump(), R"({"lastMissOutBallId":-1})");
    EXPECT_EQ(saved["Upgrade"]["dataLevels"][39].dump(),
              R"({"idBall":39,"level":0,"currentPointUpgradeBall":{"currentPoints":[0,0,0]}})");
    for (const auto& [list, length] :
         {std::pair{"listBall", 50}, {"listTrail", 50}, {"listSkyBox", 20}, {"listRoad", 20}}) {
        std::vector<bool> owned(length);
        owned[0] = true;
        EXPECT_EQ(saved[list]["unlock_item"], Json(owned)) << list;
    }
    EXPECT_EQ(GameUI::TimeUntil(PlayerData().timeEndBattlepass).Days(), 29);
}

TEST_F(SaveRecordTest, EveryFieldSurvivesBeingWrittenAndRead) {
    LaunchToMenu();
    // Taking the fields from the saved text itself means that a newly saved field is covered
    // without changing this test.
    Json fields = Json::parse(ToSavedText(PlayerData())).flatten();
    int number = 0;
    for (Json& value : fields) {
        if (value.is_boolean()) value = !value.get<bool>();
        // Every number gets its own value, so two fields swapped on reading would show. The added
        // half keeps a float a float, so the integer branch below does not overwrite it.
        if (value.is_number_float()) value = ++number + 0.5;
        if (value.is_number_integer()) value = ++number;
        if (value.is_string()) value = std::to_string(++number);
    }
    Json changed = fields.unflatten();
    // Flattening turns an empty list into null and unflattening does not bring it back, so these
    // lists are given real contents.
    for (const char* list : {"listBall", "listTrail", "listSkyBox", "listRoad"})
        changed[list]["countads_unlock"] = {1, 2};
    Preferences::SetString("Other", changed.dump());

    Data_User read;
    ASSERT_TRUE(LoadRecord("Other", read));
    EXPECT_EQ(ToSavedText(read), changed.dump());
}

// The frame-end save writes only when this says that the record has changed, so a saved field that it overlooked
// would be lost to a crash.
TEST_F(SaveRecordTest, RecordsAreAlikeUnlessASavedFieldDiffers) {
    LaunchToMenu();
    const Json fields = Json::parse(ToSavedText(PlayerData())).flatten();
    Data_User base = PlayerData();
    Data_User same = base;
    same.giftBoxProgress.SetProgress(0.5f);
    // A NaN is unequal even to itself, so comparing this field with plain equality would report a
    // change at every save.
    base.gift = same.gift = std::nanf("");
    EXPECT_TRUE(SavedAlike(base, same)) << "the box's progress is not saved, and a NaN is written as null";
    // Left as NaN, this field would differ from the records read below and hide any field that the
    // comparison overlooks.
    base.gift = same.gift = 0;

    // Guards against a loop that passes because it had hardly anything to visit.
    ASSERT_GT(fields.size(), 200u);
    for (const auto& [path, value] : fields.items()) {
        // Each round starts again from the unchanged fields, so earlier changes do not pile up.
        Json changed = fields.unflatten();
        Json& field = changed[Json::json_pointer(path)];
        if (value.is_boolean()) field = !value.get<bool>();
        if (value.is_number_integer()) field = value.get<int>() + 1;
        if (value.is_number_float()) field = value.get<double>() + 0.25;
        if (value.is_string()) field = value.get<std::string>() + "1";
        if (value.is_null()) field = {1};  // an empty list
        Preferences::SetString("Changed", changed.dump());
        Data_User read;
        ASSERT_TRUE(LoadRecord("Changed", read));
        EXPECT_FALSE(SavedAlike(base, read)) << path;
        // The answer must not depend on which record comes first.
        EXPECT_FALSE(SavedAlike(read, base)) << path;
    }
}

TEST_F(SaveRecordTest, ImpossibleFieldsAreRepairedAndTheRestIsKept) {
    // Numbers outside their range go to a limit or a default: 9 keys become 3 and a gift of 7.5
    // becomes 1, while ball 999 becomes ball 0. Values of the wrong type fall back without taking
    // their neighbours along, as with the "x" between two owned balls.
    LaunchToMenu(R"({"level":0, "coin":420, "ticket":"many", "live":3, "key_cur":9, "id_ball":999, "id_road":-1,
        "id_skybox":3, "gift":7.5, "session":1e40, "timeEndBattlepass":"soon", "timedailybonus":"never", "pinBall":4,
        "listBall":{"unlock_item":[true,"x",true]}, "DayPlayGame":7, "stranger":1,
        "Upgrade":{"dataLevels":[{"level":8,"currentPointUpgradeBall":{"currentPoints":[1,-2,99,4]}}]}})");

    const Json save = Json::parse(Script("state"))["save"].flatten();
    const Json expected = Json::parse(R"({"level":1, "coin":420, "ticket":0, "live":3, "key_cur":3, "id_ball":0,
        "id_road":0, "id_skybox":3, "gift":1.0, "session":0, "coin_bonus":10, "pinBall":{"coin":0}, "DayPlayGame":0,
        "listBall":{"unlock_item":[true,false,true,false]},
        "Upgrade":{"dataLevels":[{"level":3,"currentPointUpgradeBall":{"currentPoints":[1,0,5]}},{"idBall":1}]}})")
                              .flatten();
    // Only the paths named above are compared, so the expectation can leave out the rest of the
    // record.
    for (const auto& [path, value] : expected.items()) EXPECT_EQ(save[path], value) << path;
    EXPECT_GT(GameUI::TimeUntil(PlayerData().timeEndBattlepass).Days(), 0);
    EXPECT_GT(GameUI::TimeUntil(PlayerData().timedailybonus).ticks, 0);
    EXPECT_THAT(PlayerData().batlePass.unlock_itemvip, SizeIs(31));
}

TEST_F(SaveRecordTest, ATextThatIsNoRecordIsSetAside) {
    // Three kinds of damage: a text cut off in the middle, valid JSON that is a list instead of an
    // object, and a date that cannot be parsed.
    LaunchToMenu(R"({"level":12,"co)", [] {
        Preferences::SetString("DATABASE", "[]");
        Preferences::SetString("DATE_INITIALIZED", "long ago");
    });
    // The unreadable text is kept word for word under another key, and play starts from a new
    // record.
    EXPECT_EQ(Preferences::GetString("Data_User.damaged"), R"({"level":12,"co)");
    EXPECT_EQ(PlayerData().level, 1);
    EXPECT_EQ(PlayerData().live, 5);
    EXPECT_EQ(Preferences::GetString("DATABASE.damaged"), "[]");
    EXPECT_TRUE(DateTime::Parse(Preferences::GetString("DATE_INITIALIZED")));
}

// Each pair holds the minutes away and the session count expected afterwards, starting from 4.
class SessionTest : public MetaTest, public WithParamInterface<std::pair<int, int>> {};

TEST_P(SessionTest, CountsAfterTenSecondsIfThePlayerWasAwayForHalfAnHour) {
    const auto [minutesAway, sessions] = GetParam();
    LaunchToMenu({}, [minutesAway = minutesAway] {
        const DateTime left = Time::Utc() - TimeSpan::FromMinutes(minutesAway);
        Preferences::SetString("Data_User", Json{{"session", 4}, {"lastActiveTime", left.ToString()}}.dump());
    });
    // The launch has used some of the time already; subtracting it puts the two looks at 9.5 and
    // 10.5 seconds.
    game->Wait(9.5 - game->Elapsed());
    EXPECT_EQ(PlayerData().session, 4);
    game->Wait(1);
    EXPECT_EQ(PlayerData().session, sessions);
}

INSTANTIATE_TEST_SUITE_P(, SessionTest, Values(std::pair{29, 4}, std::pair{31, 5}));

TEST_F(SaveRecordTest, TheTimedBonusesStartOverAtMidnight) {
    LaunchToMenu();
    GameManager& manager = *GameManager::Instance;
    // Marks all of the day's bonuses as taken, so adding another must leave the waiting time alone
    // until the day changes.
    manager.data.count_bonus = std::ssize(manager.ListCoinBonus);
    const std::string wait = manager.data.timeEnd;
    // Stops 0.01 hours, or 36 seconds, before the reset; the 0.02 hours moved later end 36 seconds
    // after it.
    game->MoveClock(GameUI::TimeUntil(manager.data.timedailybonus).TotalHours() - 0.01);
    EXPECT_FALSE(manager.CheckNewDay());
    manager.Add_TimeBonus();
    EXPECT_EQ(manager.data.timeEnd, wait);

    game->MoveClock(0.02);
    EXPECT_TRUE(manager.CheckNewDay());
    EXPECT_THAT(manager.data.timedailybonus, EndsWith(" 00:00:01"));
    manager.Add_TimeBonus();
    // The wait is that of the first bonus again, which shows that the count started over.
    EXPECT_NEAR(GameUI::TimeUntil(manager.data.timeEnd).TotalMinutes(), manager.ListCoinBonus[0].time, 0.02);
}

TEST_F(SaveRecordTest, TheUsageRecordKnowsALaterLaunchAndSumsThePlayTime) {
    PlayEarlierLaunch([&] {
        LaunchToMenu();
        EXPECT_TRUE(Database::instance->isFirstSession);
        game->Wait(5.8 - game->Elapsed());
        game->Background();
    });
    LaunchToMenu(
        {}, [] { Preferences::SetString("DATE_INITIALIZED", (Time::Local() - TimeSpan::FromHours(92)).ToString()); });
    game->Wait(4.4 - game->Elapsed());
    game->Background();
    EXPECT_FALSE(Database::instance->isFirstSession);
    // 92 hours are 3 days and 20 hours, and only whole days count.
    EXPECT_EQ(Database::instance->dayActive, 3);
    // Each launch adds its whole seconds: 5 from 5.8 and 4 from 4.4. Adding before rounding down
    // would give 10.
    EXPECT_EQ(Database::instance->database.timePlay, 9);
}

TEST(GiftBoxProgressTest, OnlyAFullBoxCanBeMissed) {
    GiftBoxProgress box;
    box.SetProgress(0.99f);
    box.MissOut(7);
    EXPECT_EQ(box.lastMissOutBallId, -1);
    // Progress beyond full is held at 1, which makes the box full; missing it then notes the ball
    // and empties the box.
    box.SetProgress(1.5f);
    EXPECT_EQ(box.Progress(), 1);
    box.MissOut(7);
    EXPECT_EQ(box.lastMissOutBallId, 7);
    EXPECT_EQ(box.Progress(), 0);
}

}  // namespace
}  // namespace orb
