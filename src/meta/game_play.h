#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/scene/template.h"
#include "foundation/singleton.h"

namespace orb {

class GameRecorderPlayer;
class LevelMap;
struct RecordedRun;
class RaceBall;
class TutorialRecordControl;

/// The play scene's loader: dresses the ball, and puts maps in place and starts the ball on them.
class GamePlay final : public SingletonSceneBehaviour<GamePlay> {
public:
    GamePlay() { keepAcrossScenes = false; }

    int count_die = 0;  ///< Falls left before the next interstitial.

    // Maps

    Ref<SceneObject> ParentInit;  ///< Under the object "LEVEL", so that what it holds hears the level's events.
    Ref<LevelMap> currentMap;     ///< The numbered level. It waits, hidden, while another map is played.
    Ref<LevelMap> LevelEvent;     ///< That other map: a race, a prize, the bonus level or the event's.

    void GetdataLV();
    void InitMapNomal() { GetdataLV(); }
    // Each of these starts play as soon as its map is in place.
    void Init_LevelBonus();
    void Init_Spin();
    void Init_LevelEvent();
    /// Makes a new map the `LevelEvent`, in place of any other, and starts the ball on it.
    void PlaceLevelEvent(LevelMap& map);
    void SetCurrentMapShown(bool shown);
    /// Removes the numbered level.
    void Reset_Data();
    void RemoveLevelEvent();

    // The ball's looks (game_play_looks.cpp)

    Ref<SceneObject> BallParent;
    Ref<SceneObject> TrailContainer;
    Ref<SceneObject> CurrentBall;
    Ref<SceneObject> currentTrail;
    Ref<SceneObject> BallPreview;  ///< The shop's, hidden when that closes. Either may be empty.
    Ref<SceneObject> TrailPreview;
    std::vector<AssetReference<Template>> assetReferenceTrails;  ///< By trail id.
    int idCurrentSkinBall = -1;
    int idCurrentTrail = -1;
    bool isFinishedLoadSkinBall = true;
    bool isFinishedLoadTrail = true;

    /// These show what the player has chosen, unless it is shown already.
    void LoadBall();
    void LoadTrail();
    /// The model changes on the next frame.
    void GetSkinBall(int idball);
    void GetTrail(int idTrail);
    /// These are ignored while a model is loading.
    void OnClickPreviewSkinBallInShop(int id);
    void OnClickPreviewTrailInShop(int id);
    void LoadBallBackShop();
    void LoadTrailBackShop();

    // Races (race/game_play_race.cpp)

    Ref<TutorialRecordControl> racingControl;
    Ref<GameRecorderPlayer> Player;  ///< Stands for the player's ball among the racers.
    Template ballrace_Templates;
    std::vector<Ref<RaceBall>> listballrace;
    std::vector<int> listRandomAI;  ///< The runs drawn for this race, by an opponent's slot.

    /// Loads the next race map, and starts everyone a moment after it is in place.
    void Race_Map();
    void RemoveRacers();

    // What a race has loaded

    std::vector<AssetReference<Template>> listballInit;
    std::vector<AssetReference<RecordedRun>> listdataInit;  ///< Recorded runs.

    /// Loads a racer's model under `posParent`.
    void GetBallRace(int idball, int level, SceneObject& posParent);
    void ClearBallRace();

    void OnFirstFrame() override;

private:
    void LoadLevelEvent(int level);
    void PlayLevelEvent(LevelMap& map);
    void Adopt(LevelMap& map);

    void InitMapRace();
    void RandomDataAI();
    void InitAI();
    void PLayAI();
    void StartAI();

    DelayedCall raceStart;

    AssetReference<Template> assetBall;
    AssetReference<Template> assetTrail;
};

}  // namespace orb
