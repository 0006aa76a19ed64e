/*
 * Runs the visit around the board: which buttons show, what state the piggy bank is in, and how
 * the prizes are paid. OnEnable grants one drop and LoadBTN offers it; EndFalling then brings the
 * buttons back, with an ad for more drops once none is left. A full bank can be broken for another
 * ad, after which EndBreak leads to ShowPrizes and BTNClaim. Claiming and declining both leave
 * through BackMenu, which starts a new cycle if the bank was full.
 */
#include "meta/popups/pin_ball/popup_pin_ball.h"

#include "engine/anim/animator.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/pin_ball/break_pig.h"
#include "meta/popups/pin_ball/pin_ball.h"
#include "meta/popups/popup_complete.h"
#include "meta/popups/reward_effects.h"
#include "meta/service_calls.h"
#include "meta/widgets/screen_helpers.h"

namespace orb {
namespace {

constexpr int kExtraBalls = 3;
constexpr float kLeaveDelay = 2;
constexpr float kPrizesDelay = 1.5f;

/// None once every ball is owned.
std::optional<int> BallPrize() {
    const GameManager& manager = *GameManager::Instance;
    if (manager.best_rwNone) return std::nullopt;
    return manager.List_bestRW.at(manager.data.pinBall.idRwL);
}

}  // namespace

void PopupPinBall::OnEnable() {
    GameUI::Instance().objbarlevel->SetActive(false);
    popupRw->SetActive(false);
    ShowBoard();
    ShowBallPrize();
    breakPig->Load();
    Load(pigstate::idle);
    board->countball = 1;
    LoadBTN();
}

void PopupPinBall::OnDisable() {
    SetShown(pinballview, false);
}

void PopupPinBall::ShowBoard() {
    // Each side counts as at least one pixel, so an empty rect can't ask for a texture of size
    // zero.
    const Vector2 pixels = max(previewImage->Transform().WorldRect().size, Vector2(1));
    camera->targetTexture = std::make_shared<RenderTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    previewImage->sprite = Sprite(camera->targetTexture);
    pinballview->SetActive(true);
}

void PopupPinBall::ShowBallPrize() const {
    const std::optional<int> ball = BallPrize();
    for (const auto& icon : ballPrizeIcons)
        icon->sprite = ball ? GameManager::Instance->BallLook(*ball).icon : coinPrize;
    txt_ball->text = ball ? "New Ball" : "+" + std::to_string(GameManager::kCoinsInPlaceOfBall);
}

void PopupPinBall::Load(pigstate newState) {
    // In the order of pigstate, whose value is the index: ready is 1 and plays BreakReady.
    constexpr const char* kStates[] = {"BreakIdle", "BreakReady", "Break"};
    state = newState;
    Pinball->Play(kStates[static_cast<int>(state)]);
}

void PopupPinBall::HideButtons() {
    for (const auto& hidden : {btnFalling, btnFallingx3, btnBreak, txtnote}) hidden->SetActive(false);
    btnNothank->Hide();
}

void PopupPinBall::LoadBTN() {
    HideButtons();
    for (const auto& forBreaking : {btnBreak, txtnote}) forBreaking->SetActive(state == pigstate::ready);
    const bool hasBall = board->countball > 0;
    (hasBall ? btnFalling : btnFallingx3)->SetActive(true);
    if (!hasBall) btnNothank->ShowAfter(kLeaveDelay);
}

void PopupPinBall::BTNFalling() {
    // With the buttons gone, the player can't start a second drop before EndFalling restores them.
    HideButtons();
    board->Falling();
}

void PopupPinBall::EndFalling() {
    // Comes before LoadBTN, which shows the break button only in the ready state.
    if (PlayerData().pinBall.process >= 1) Load(pigstate::ready);
    if (board->countball > 0) board->ResetBall();
    LoadBTN();
}

void PopupPinBall::BTNFallingx3() {
    ShowRewardedAd("pinballx3", *this, [this] {
        board->countball = kExtraBalls;
        board->ResetBall();
        LoadBTN();
    });
}

void PopupPinBall::BTNBreak() {
    ShowRewardedAd("BreakPinBall", *this, [this] {
        HideButtons();
        Load(pigstate::break_);
    });
}

void PopupPinBall::EndBreak() {
    CallAfter(kPrizesDelay, &PopupPinBall::ShowPrizes);
}

void PopupPinBall::ShowPrizes() {
    const PinBallData& cycle = PlayerData().pinBall;
    rw1->SetActive(cycle.valueRwL >= 1);
    rw2->SetActive(cycle.valueRwR >= 1);
    txt_coin->text = std::to_string(cycle.coin);
    popupRw->SetActive(true);
}

void PopupPinBall::BTNClaim() {
    const PinBallData& cycle = PlayerData().pinBall;
    const std::optional<int> ball = BallPrize();
    const bool hasWonBall = cycle.valueRwL >= 1;
    // The pot and the coins in place of a ball go out as one sum. A full left bar adds the latter
    // only when BallPrize finds no ball to give.
    DiamondEffect::Instance().StartBonusMap(cycle.coin + (hasWonBall && !ball ? GameManager::kCoinsInPlaceOfBall : 0));
    if (hasWonBall && ball) GameManager::Instance->UnlockBall(*ball);
    if (cycle.valueRwR >= 1) EffectTicket::Instance().StartfreeX(kTicketPrize);
    // Must come last: cycle refers to the player's live data, which ResetPinBall blanks on the way
    // out.
    BackMenu();
}

void PopupPinBall::BTNNothank() {
    HideButtons();
    ShowInterstitial("exit_pinball", *this, &PopupPinBall::BackMenu);
}

void PopupPinBall::ResetPinBall() {
    // Blanked first, so that whatever GetRwPinBall stores for the new cycle is not wiped.
    PlayerData().pinBall = {};
    GameManager::Instance->GetRwPinBall();
}

void PopupPinBall::BackMenu() {
    Object().SetActive(false);
    // A full piggy bank ends its cycle, whether it was claimed or left behind.
    if (PlayerData().pinBall.process >= 1) ResetPinBall();
    constexpr int kLevelsPerGift = 5;
    // Level 10 leaves 0 and opens the gift panel, level 13 leaves 3 and goes to GiftBox, and level
    // 11 goes straight to the menu.
    switch (PlayerData().level % kLevelsPerGift) {
        case 0: GameUI::Instance().pn_Gift->SetActive(true); break;
        case 3: PopupComplete::GiftBox(); break;
        default: GameUI::Instance().BackToMenu();
    }
}

}  // namespace orb
