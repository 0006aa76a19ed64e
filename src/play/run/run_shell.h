#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace orb {

class CheckpointInstant;
struct Material;

/// What a run reads and changes of the player's save record, which derives from this.
struct RunRecord {
    int level = 1;
    int level_game = 1;
    int levelrace = 1;
    int live = 5;
    int ticket = 0;
    int key_cur = 0;
    int coin_bonus = 10;  ///< What one coin on the road is worth.
    int coun_magnet = 1;
    int time_magnet = 5;  ///< Seconds.
    int session = 0;
    int count_race = 0;           ///< Runs recorded so far.
    bool free_skippoint = false;  ///< The one free skip has been taken.
};

/// What kind of map is being played. The game manager derives from this.
struct MapFlags {
    bool mapbonus = false;     ///< The event map is played in place of the numbered one.
    bool finish_spin = false;  ///< A prize level: falls cost nothing.
    bool level_spin = false;   ///< A prize or card level: no checkpoint banner, no skip.
    bool Racemap = false;
    bool record = false;  ///< Touch offsets are stored, not replayed.
    int xbonus = 1;       ///< The multiplier of the zone that the ball finished on.
};

/// The places on a ready-made map that a run needs. The map's root component derives from this.
struct RunMap {
    Ref<SceneObject> start_Pos;
    Ref<SceneObject> pos_Prefinish;  ///< Where a skip goes after the last checkpoint.
    std::vector<Ref<CheckpointInstant>> Listcheckpoint;
    bool levelbonus = false;
};

/// What a run asks of the meta game around it. The rules stay with `Game` and the level's elements; this only
/// fetches and shows. A scene without one, such as the arena's, skips those steps.
class RunShell : public Component {
public:
    struct FallAds {
        int lv_adsdie = 0;     ///< Below this level a fall never leads to an interstitial.
        int count_adsdie = 0;  ///< Falls from one interstitial to the next.
    };
    struct Usage {
        bool isFirstSession = false;
        int dayActive = 0;
    };

    static RunShell* Current() { return current.Get(); }
    void OnCreate() override { current = this; }

    virtual RunRecord& Record() = 0;
    virtual MapFlags& Flags() = 0;
    virtual Usage GetUsage() const = 0;
    virtual FallAds GetFallAds() const = 0;
    /// Null while there is none.
    virtual const RunMap* CurrentMap() const = 0;
    virtual const RunMap* EventMap() const = 0;

    /// The next spawn is the first on a map that has just been shown.
    virtual bool& IsFirstSpawn() = 0;
    /// Falls left before the next interstitial.
    virtual int& FallsUntilAd() = 0;
    /// Picked up on this map so far.
    virtual int& LevelCoins() = 0;

    // The play screen

    virtual void RefreshLives() = 0;
    virtual void RefreshCoinsAndKeys() = 0;
    /// "coin", "key" or "checkpoint".
    virtual void PopText(std::string_view kind) = 0;
    virtual void SetSkipButtonShown(bool shown) = 0;
    virtual void ShowRevivalPanel() = 0;
    virtual void HidePlayPanel() = 0;
    virtual void ShowFinish() = 0;
    /// A map has been switched on.
    virtual void OnMapShown() = 0;

    // The look of the world

    virtual void ShowSky(int id) = 0;
    /// The id of the sky shown last.
    virtual int SkyShown() const = 0;
    virtual std::shared_ptr<Material> RoadMaterial() const = 0;
    virtual std::shared_ptr<Material> PipeMaterial() const = 0;

    // Payment and ads

    virtual void UseTicket(Action done) = 0;
    /// `rewarded` runs only when the reward is earned.
    virtual void ShowRewardedAd(Action rewarded, const std::string& placement) = 0;
    /// `done` runs whether or not an ad is shown.
    virtual void ShowInterstitial(Action done, const std::string& placement) = 0;

    // Analytics

    virtual void LogEvent(const std::string& name) = 0;
    virtual void ReportLevelStart(int level) = 0;
    virtual void ReportCheckpoint(int level, int checkpoint, int seconds) = 0;
    virtual void ReportFinish(int level, int seconds, int helpCount) = 0;

private:
    static inline Ref<RunShell> current;
};

}  // namespace orb
