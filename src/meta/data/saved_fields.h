/*
 * Gives, for each saved type, the names of its fields with pointers to the members. The code in
 * `saved_text.cpp` walks these lists to write, compare and read records, so a field that is not
 * listed is neither stored nor noticed when it changes. The member's name is also its key in the
 * JSON text: after a rename, the value under the old key is no longer found.
 */
#pragma once

#include <tuple>

#include "meta/data/data_user.h"
#include "meta/data/game_data.h"

/// The saved format: the fields of each record, in the order in which they are written.
namespace orb::saved {

template <class Member>
struct Field {
    const char* name;
    Member member;
};
// Deduces `Member` from the pointer, so that each entry of a tuple can have its own type.
template <class Member>
Field(const char*, Member) -> Field<Member>;

// Makes `FIELD(level)` into `Field{"level", &Record::level}`, so the template parameter of each
// overload has to be called `Record`.
#define FIELD(name)          \
    Field {                  \
#name, &Record::name \
    }

// The constraint lets each overload accept exactly one type. A type without an overload does not
// compile here, which is how `saved_text.cpp` tells a record from a plain value.
template <std::same_as<Unlock> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(FIELD(unlock_item), FIELD(countads_unlock));
}

template <std::same_as<PointUpgradeBall> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(FIELD(currentPoints));
}

template <std::same_as<DataLevelBall> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(FIELD(idBall), FIELD(level), FIELD(currentPointUpgradeBall));
}

template <std::same_as<UpgradeBall> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(FIELD(dataLevels));
}

template <std::same_as<ItemBattlePass> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(FIELD(level_batlepass), FIELD(exp_batlepass), FIELD(unlock_itemvip), FIELD(unlock_itemfree));
}

template <std::same_as<PinBallData> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(FIELD(valueRwL), FIELD(valueRwR), FIELD(idRwL), FIELD(idRwR), FIELD(reset), FIELD(coin),
                           FIELD(process));
}

template <std::same_as<EventGame> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(FIELD(LevelCur), FIELD(ClaimRw));
}

// The progress is left out, so a change to it alone does not make two records differ and causes no
// write.
template <std::same_as<GiftBoxProgress> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(FIELD(lastMissOutBallId));
}

// Members that come from `RunRecord`, such as `level`, are listed like its own. Reading goes by
// name, so a new field may stand anywhere in the list.
template <std::same_as<Data_User> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(
        FIELD(level), FIELD(level_game), FIELD(levelrace), FIELD(indexlv), FIELD(live), FIELD(key_cur), FIELD(ticket),
        FIELD(coin), FIELD(id_skybox), FIELD(id_road), FIELD(id_ball), FIELD(id_trail), FIELD(gift), FIELD(freespin),
        FIELD(index_best_rw), FIELD(rate), FIELD(countdownTimeShowRate), FIELD(maxTimeCountDownEachReset),
        FIELD(session), FIELD(lastActiveTime), FIELD(free_skippoint), FIELD(newUser), FIELD(clickSpin),
        FIELD(timedailybonus), FIELD(count_race), FIELD(levelmap), FIELD(timeEnd), FIELD(timeEndBattlepass),
        FIELD(listBall), FIELD(listTrail), FIELD(listSkyBox), FIELD(listRoad), FIELD(Upgrade), FIELD(count_bonus),
        FIELD(batlePass), FIELD(lv_magnet), FIELD(lv_coinbonus), FIELD(coun_magnet), FIELD(coin_bonus),
        FIELD(time_magnet), FIELD(DayPlayGame), FIELD(ready_dailybonus), FIELD(timeEndDailyBonus), FIELD(pinBall),
        FIELD(halloweenEvent), FIELD(giftBoxProgress));
}

// Names need to be unique only within one record, since each is written as its own JSON object.
template <std::same_as<GameData> Record>
constexpr auto FieldsOf() {
    return std::make_tuple(FIELD(level), FIELD(diamond), FIELD(curHop), FIELD(sound), FIELD(haptic), FIELD(hopSkins),
                           FIELD(timePlay), FIELD(loopLevel), FIELD(countFullAds), FIELD(countRewardAds));
}

#undef FIELD

}  // namespace orb::saved
