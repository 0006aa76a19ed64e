/*
 * Brings a loaded record within the bounds of the tables, group by group, by clamping numbers,
 * resetting ids and dates, and growing lists. Corrections pass through `Mend`, which logs what it
 * changes; lengthened lists, first items and the forgiven life are changed silently. The
 * `GameManager` runs this right after loading, for a new record too, which gets its unlock lists
 * and first items here.
 */
#include "meta/data/record_repair.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "meta/data/data_user.h"
#include "meta/data/tables.h"

namespace orb {
namespace {

/// Far above anything earned by play, and far enough below the end of an int to be added to.
constexpr int kLargestCount = 1'000'000'000;
constexpr int kLargestRate = 10'000;

// The lengths of the unlock lists in a saved record, which leave room for more than the catalogues hold.
constexpr size_t kBallSlots = 50;
constexpr size_t kTrailSlots = 50;
constexpr size_t kThemeSlots = 20;
constexpr size_t kRoadSlots = 20;

// Callers work out the sound value in full and this only compares, so a good field is neither
// written nor logged.
template <class T>
void Mend(const char* name, T& field, T sound) {
    if (field == sound) return;
    Log::Warning("The saved {} was '{}', and is now '{}'", name, field, sound);
    field = sound;
}

// Moves a value to the nearer bound: 7 keys become 3, and -2 tickets become 0. `least` must not
// exceed `most`, as `std::clamp` requires.
void Within(const char* name, int& field, int least = 0, int most = kLargestCount) {
    Mend(name, field, std::clamp(field, least, most));
}

void Share(const char* name, float& field) {
    Mend(name, field, Clamp01(field));
}

/// The nearest id may name something that the player does not own; the first never does.
void Choice(const char* name, int& id, int count) {
    // With a count of 12, both -1 and 12 become 0, where clamping would turn 12 into 11.
    if (id < 0 || id >= count) Mend(name, id, 0);
}

// A date that does not parse is emptied, which means not set. An empty one stays as it is without
// a warning, since `Mend` finds it equal.
void Date(const char* name, std::string& text) {
    if (!DateTime::Parse(text)) Mend(name, text, {});
}

// Never shortens, so what is owned beyond `length` is kept. The added places are false.
void Lengthen(std::vector<bool>& list, size_t length) {
    list.resize(std::max(list.size(), length));
}

void RepairProgress(Data_User& record) {
    Within("level", record.level, 1);
    Within("levelrace", record.levelrace, 1);
    Within("levelmap", record.levelmap, 1);
    Within("indexlv", record.indexlv);
    Within("session", record.session);
    Within("count_race", record.count_race);
    // This count may be below zero, so only extreme values are cut.
    Within("countdownTimeShowRate", record.countdownTimeShowRate, -kLargestCount);
    Within("maxTimeCountDownEachReset", record.maxTimeCountDownEachReset);
}

void RepairPurse(Data_User& record) {
    // A game that was closed on the revival offer is one life in debt, which is forgiven without a word.
    if (record.live == -1) record.live = 0;
    // Has to follow the line above, or a debt of one life would be reported as damage.
    Within("live", record.live);
    Within("key_cur", record.key_cur, 0, Data_User::kMaxKeys);
    Within("ticket", record.ticket);
    Within("coin", record.coin);
    Within("coun_magnet", record.coun_magnet);
    Within("coin_bonus", record.coin_bonus, 1, kLargestRate);
    Within("time_magnet", record.time_magnet, 1, kLargestRate);
}

void RepairUnlocks(Data_User& record) {
    // `grantsFirst` is worked out from the list as it was loaded, because arguments are evaluated
    // before the call lengthens it. Inside `fill`, no list would be empty any more. The
    // lengthening comes before `UnlockItem`, which ignores an id that is not listed.
    const auto fill = [](Unlock& list, size_t slots, bool grantsFirst) {
        Lengthen(list.unlock_item, slots);
        if (grantsFirst) list.UnlockItem(0);
    };
    fill(record.listBall, kBallSlots, record.listBall.unlock_item.empty());
    fill(record.listTrail, kTrailSlots, record.listTrail.unlock_item.size() <= kTrailSlots);
    fill(record.listRoad, kRoadSlots, record.listRoad.unlock_item.size() < kRoadSlots);
    fill(record.listSkyBox, kThemeSlots, true);
}

// Checks that each id is in its catalogue, not that the player owns the item.
void RepairChoices(Data_User& record, const MetaTables& tables) {
    Choice("id_ball", record.id_ball, tables.BallCount());
    Choice("id_trail", record.id_trail, tables.datatTrail.Count());
    Choice("id_skybox", record.id_skybox, tables.datatheme.Count());
    Choice("id_road", record.id_road, tables.dataroad.Count());
}

void RepairUpgrades(UpgradeBall& upgrades, const MetaTables& tables) {
    // Comes first so that the loop can index every ball of the catalogue. Entries beyond the
    // catalogue are left alone.
    upgrades.LoadNewData(tables.BallCount());
    for (int id = 0; id < tables.BallCount(); ++id) {
        DataLevelBall& ball = upgrades.dataLevels[id];
        Mend("idBall", ball.idBall, id);
        // A ball with 4 looks allows levels 0 to 3. Each ball needs at least one look, or the
        // upper bound would be -1, below the lower one.
        Within("level of a ball", ball.level, 0, std::ssize(tables.levelBallSO.levelBalls[id].balls) - 1);
        // Uses the level as just clamped: at level 3 a part holds up to 5 points, so a saved 7
        // becomes 5.
        const int slotsPerPart = ball.level + 2;
        for (int& points : ball.currentPointUpgradeBall.currentPoints) Within("currentPoints", points, 0, slotsPerPart);
    }
}

void RepairPrizes(Data_User& record, const MetaTables& tables) {
    Share("gift", record.gift);
    Within("index_best_rw", record.index_best_rw);
    Within("clickSpin", record.clickSpin);
    Share("valueRwL", record.pinBall.valueRwL);
    Share("valueRwR", record.pinBall.valueRwR);
    Share("process", record.pinBall.process);
    Within("idRwL", record.pinBall.idRwL);
    Within("pinBall.coin", record.pinBall.coin);
    Within("LevelCur", record.halloweenEvent.LevelCur, 0, EventGame::kLevelCount);
    // -1 means that no ball was missed, so it is allowed here and replaces an unknown id. `Choice`
    // would turn both into ball 0.
    int& missed = record.giftBoxProgress.lastMissOutBallId;
    if (missed < -1 || missed >= tables.BallCount()) Mend("lastMissOutBallId", missed, -1);
}

void RepairBonuses(Data_User& record, const MetaTables& tables) {
    Date("lastActiveTime", record.lastActiveTime);
    Date("timedailybonus", record.timedailybonus);
    Date("timeEnd", record.timeEnd);
    Date("timeEndBattlepass", record.timeEndBattlepass);
    Date("timeEndDailyBonus", record.timeEndDailyBonus);
    // May equal the number of bonuses, which means that the day has none left. `DayPlayGame` below
    // is a place in its table, so it must stay under the count.
    Within("count_bonus", record.count_bonus, 0, std::ssize(tables.ListCoinBonus));
    Choice("DayPlayGame", record.DayPlayGame, tables.Data_DailyBonus.Count());

    ItemBattlePass& pass = record.batlePass;
    Within("level_batlepass", pass.level_batlepass, 0, tables.Data_BatleFree.Count());
    Within("exp_batlepass", pass.exp_batlepass);
    Lengthen(pass.unlock_itemvip, tables.Data_BatleVip.Count());
    Lengthen(pass.unlock_itemfree, tables.Data_BatleFree.Count());
}

}  // namespace

// No group reads a field that another one changes, so their order is free.
void RepairRecord(Data_User& record, const MetaTables& tables) {
    RepairProgress(record);
    RepairPurse(record);
    RepairUnlocks(record);
    RepairChoices(record, tables);
    RepairUpgrades(record.Upgrade, tables);
    RepairPrizes(record, tables);
    RepairBonuses(record, tables);
}

}  // namespace orb
