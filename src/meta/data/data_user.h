#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/run/run_shell.h"

namespace orb {

/// Which items of one collection the player owns, by id.
struct Unlock {
    std::vector<bool> unlock_item;
    std::vector<int> countads_unlock;

    bool Owns(int id) const { return IsListed(id) && unlock_item[id]; }
    /// Ignores an id that is not listed. Balls and themes are unlocked through the `GameManager`.
    void UnlockItem(int id);

private:
    bool IsListed(int id) const { return id >= 0 && id < static_cast<int>(unlock_item.size()); }
};

struct PointUpgradeBall {
    std::array<int, 3> currentPoints{};  ///< Towards the next level: handling, bounce, speed.
};

struct DataLevelBall {
    int idBall = 0;
    int level = 0;  ///< Picks the ball's look.
    PointUpgradeBall currentPointUpgradeBall{};

    int GetLevel() const { return level; }
    void UpgradeLevel();
};

struct UpgradeBall {
    std::vector<DataLevelBall> dataLevels;  ///< By ball id.

    /// Starts every ball of a catalogue of that size at level 0.
    void InitData(int ballCount);
    /// Appends the balls that have no entry yet.
    void LoadNewData(int ballCount);
    /// 0 for a ball without an entry.
    int LevelOf(int ballId) const;
};

struct ItemBattlePass {
    int level_batlepass = 0;  ///< Tiers reached.
    int exp_batlepass = 0;
    std::vector<bool> unlock_itemvip;  ///< Claimed, by tier.
    std::vector<bool> unlock_itemfree;
};

struct PinBallData {
    float valueRwL = 0;  ///< The ball prize's bar, 0 to 1.
    float valueRwR = 0;  ///< The ticket prize's bar.
    int idRwL = 0;       ///< The ball prize, as a place in the best-reward list.
    int idRwR = 0;
    bool reset = false;  ///< A cycle is under way.
    int coin = 0;        ///< The pot.
    float process = 0;   ///< How full the piggy bank is.
};

struct EventGame {
    static constexpr int kLevelCount = 15;

    int LevelCur = 0;  ///< Event levels won.
    bool ClaimRw = false;
};

struct GiftBoxProgress {
    int lastMissOutBallId = -1;

    /// From 0 to 1. It is not saved.
    float Progress() const { return progress; }
    void SetProgress(float value);
    /// Lets the ball of a full box go; does nothing to a box that is not full.
    void MissOut(int ballId);
    void Reset() { progress = 0; }

private:
    float progress = 0;
};

/// The player's save record. Dates are UTC, as `DateTime` writes them, and empty while not set.
struct Data_User : RunRecord {
    static constexpr int kFullLives = 5;
    static constexpr int kMaxKeys = 3;

    Data_User() { live = 0; }

    int indexlv = 1;  ///< The reward step of the level-complete popups.
    int coin = 0;
    int levelmap = 1;

    // What is chosen and what is owned
    int id_skybox = 0;
    int id_road = 0;
    int id_ball = 0;
    int id_trail = 0;
    Unlock listBall;
    Unlock listTrail;
    Unlock listSkyBox;
    Unlock listRoad;
    UpgradeBall Upgrade;

    // Prizes
    float gift = 0;         ///< The gift meter, 0 to 1.
    int index_best_rw = 0;  ///< A place in the best-reward list.
    int clickSpin = 0;      ///< Spins of the prize wheel.
    PinBallData pinBall;
    EventGame halloweenEvent;
    GiftBoxProgress giftBoxProgress;

    // The rating prompt
    bool rate = false;
    int countdownTimeShowRate = 0;
    int maxTimeCountDownEachReset = 2;

    // What waits for the calendar
    std::string lastActiveTime;
    std::string timedailybonus;  ///< When the timed coin bonuses start over.
    std::string timeEnd;         ///< When the next of them is ready.
    int count_bonus = 0;         ///< How many were taken today.
    std::string timeEndBattlepass;
    ItemBattlePass batlePass;
    int DayPlayGame = 0;  ///< The next cell of the daily bonus.
    bool ready_dailybonus = true;
    std::string timeEndDailyBonus;

    // Only carried along in the saved text
    bool freespin = true;
    bool newUser = false;
    int lv_magnet = 1;
    int lv_coinbonus = 1;
};

}  // namespace orb
