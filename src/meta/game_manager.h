#pragma once

#include <optional>

#include "meta/data/data_user.h"
#include "meta/data/tables.h"

namespace orb {

class LevelMap;

enum class StateGame { unknown = -1, init = 0, loading = 1, menu = 11, game = 21 };

/// Owns the player's record, the tables, and what is known of the map in play, from the splash scene to the end.
class GameManager final : public Component, public MetaTables, public MapFlags {
public:
    using LevelCallback = std::function<void(LevelMap&)>;

    static inline Ref<GameManager> Instance;

    Data_User data;  ///< What it holds before its creation is where a new player starts.
    StateGame stategame = StateGame::unknown;
    bool firebaseIsReady = false;          ///< Analytics can be sent.
    bool loadRemoveConfigSuccess = false;  ///< The remote values were fetched.

    int& Coin() { return data.coin; }
    int& Key() { return data.key_cur; }
    int& Magnet() { return data.coun_magnet; }
    int& Ticket() { return data.ticket; }

    /// For whoever still owes the player something, such as coins that are in the air: they add it to the copy of
    /// the record that is written, and pay the record itself as they go on.
    Event<Data_User&> OnBeforeSave;
    /// Writes the record and the store now. It is also done at the end of every frame that changed the record.
    void SaveData();
    void DefaultData() { data.Upgrade.InitData(BallCount()); }
    void LoadNewData() { data.Upgrade.LoadNewData(BallCount()); }
    void LoadScene(std::string_view name) const;
    void LogEventFirebase(const std::string& log) const;

    // Sessions and days

    int minEngageDuration = 10;  ///< The real seconds after which a session counts.
    int duration = 1800;         ///< The seconds away after which a launch is a new session.
    bool isSessionRecorded = false;
    Event<int> OnSessionRecorded;

    void ShowBackAds() { StartRoutine(RecordSession()); }
    /// Starts the timed coin bonuses over if their day has ended, and says whether it had.
    bool CheckNewDay();
    /// Starts the wait for the next of them, if the day has one left.
    void Add_TimeBonus();
    bool HasTimeBonusLeft() const { return data.count_bonus < std::ssize(ListCoinBonus); }

    // Levels (game_manager_levels.cpp)

    int level_loop = 100;  ///< `level_game` goes from here back to 20.
    int level_bonus = 1;   ///< The level that the wheel or a card has chosen.
    int level_event = 1;
    bool Cardlevel = false;
    std::string NameCardlevel;  ///< "RACING", "BONUS" or "challegen".

    void Get_levelGame() { data.level_game = Get_levelGame(data.level); }
    int Get_levelGame(int lv) const;
    /// Which of `count` maps a level is played on. Once all are used, those after the fiftieth come round again.
    static int MapIndex(int level, int count);
    /// Each puts a new map in the scene on a later frame, and calls off one of its own that is still on its way.
    void GetLV(int level, LevelCallback levelInit);
    void GetLVAllRace(int level, LevelCallback levelInit);
    /// These let go of a template, or call off its load. The map in the scene is the caller's to destroy.
    void ClearCurrentMap() { asset.Release(); }
    void ClearCurrentMapRace();

    // Prizes (game_manager_prizes.cpp)

    static constexpr int kCoinsInPlaceOfBall = 200;  ///< The best prize once every ball is owned.

    std::vector<int> List_bestRW;  ///< The balls that are left to win, in order. Only `UnlockBall` shortens it.
    int id_rwbest = 0;             ///< The one that chests and gifts offer now.
    bool best_rwNone = false;
    bool resetChest = false;  ///< The collection room has a board under way.
    std::vector<int> Listid_suggestTheme;

    /// The one way to give the player a ball. The prizes on offer stay the same, unless this was one of them.
    void UnlockBall(int id);
    void UnlockTheme(int id);
    void Random_Bestrw();
    void GetRWBest();
    /// Draws the pin-ball game's ball prize, unless a cycle is under way.
    void GetRwPinBall();
    /// Whether a ball is left to win.
    bool CheckBall() const { return !LockedBalls().empty(); }
    void Get_idTheme();
    /// A ball as the player has upgraded it.
    const Ball& OwnLook(int ballId) const { return BallLook(ballId, data.Upgrade.LevelOf(ballId)); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnBackground(bool inBackground) override;
    void OnQuit() override { SaveData(); }

private:
    /// Copies the record into `owed`, with what is still owed on it: the record as it is written.
    void TakeOwed();
    void WriteData(const Data_User& record);
    Routine RecordSession();
    void LoadMap(AssetReference<Template>& load, const AssetReference<Template>& map, LevelCallback placed);
    std::vector<int> LockedBalls() const;
    void KeepPrizesInList();

    AssetReference<Template> asset;
    AssetReference<Template> levelallRace;
    Data_User owed;                    ///< Kept between frames so that taking a copy allocates nothing.
    std::optional<Data_User> written;  ///< What the store holds, or nothing before the first write.
};

/// The player's record.
inline Data_User& PlayerData() {
    return GameManager::Instance->data;
}

}  // namespace orb
