#include "engine/core/random.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "play/recording/recorded_run.h"

namespace orb {
namespace {

using Loaded = const std::shared_ptr<Template>&;

int KnownBall(int id) {
    const int count = GameManager::Instance->BallCount();
    return id < count ? id : Random::Shared().Range(0, count - 1);
}

/// The opponents share their runs with the assets, and let go of them when they are removed, later in the frame that
/// ends a race: an asset that is still held would be kept.
Routine ReleaseAtEndOfFrame(std::vector<AssetReference<RecordedRun>> runs) {
    co_await EndOfFrame{};
    for (auto& run : runs) run.Release();
}

/// The old model stays until the new one has loaded, so that the ball is never missing for a frame.
void Replace(Ref<SceneObject>& shown, Loaded model, SceneObject& holder) {
    if (shown) shown->DestroyNow();
    if (model) shown = model->Instantiate(&holder);
}

}  // namespace

void GamePlay::LoadBall() {
    if (!isFinishedLoadSkinBall || PlayerData().id_ball != idCurrentSkinBall) GetSkinBall(PlayerData().id_ball);
}

void GamePlay::LoadTrail() {
    if (!isFinishedLoadTrail || PlayerData().id_trail != idCurrentTrail) GetTrail(PlayerData().id_trail);
}

void GamePlay::GetSkinBall(int idball) {
    const int id = KnownBall(idball);
    isFinishedLoadSkinBall = false;
    assetBall.Release();
    assetBall = GameManager::Instance->OwnLook(id).ballTemplate;
    assetBall.Load(this, [this, id](Loaded model) {
        isFinishedLoadSkinBall = true;
        Replace(CurrentBall, model, *BallParent);
        if (model) idCurrentSkinBall = id;
    });
}

void GamePlay::GetTrail(int idTrail) {
    isFinishedLoadTrail = false;
    assetTrail.Release();
    assetTrail = assetReferenceTrails.at(idTrail);
    assetTrail.Load(this, [this, idTrail](Loaded model) {
        isFinishedLoadTrail = true;
        Replace(currentTrail, model, *TrailContainer);
        if (model) idCurrentTrail = idTrail;
    });
}

void GamePlay::OnClickPreviewSkinBallInShop(int id) {
    if (isFinishedLoadSkinBall && id != idCurrentSkinBall) GetSkinBall(id);
}

void GamePlay::OnClickPreviewTrailInShop(int id) {
    if (isFinishedLoadTrail && id != idCurrentTrail) GetTrail(id);
}

void GamePlay::LoadBallBackShop() {
    if (BallPreview) BallPreview->SetActive(false);
    LoadBall();
}

void GamePlay::LoadTrailBackShop() {
    if (TrailPreview) TrailPreview->SetActive(false);
    LoadTrail();
}

void GamePlay::GetBallRace(int idball, int level, SceneObject& posParent) {
    listballInit.push_back(GameManager::Instance->BallLook(KnownBall(idball), level).ballTemplate);
    listballInit.back().Load(&posParent, [&posParent](Loaded model) {
        if (model) model->Instantiate(&posParent);
    });
}

void GamePlay::ClearBallRace() {
    if (listballInit.empty()) return;
    for (auto& model : std::exchange(listballInit, {})) model.Release();
    StartRoutine(ReleaseAtEndOfFrame(std::exchange(listdataInit, {})));
}

}  // namespace orb
