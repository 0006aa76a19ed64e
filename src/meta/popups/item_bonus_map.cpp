/*
 * Runs an offer placed on the map. The ball entering or leaving the zone shows or hides the
 * button, a tap asks for a rewarded ad, and Grant then removes the offer and gives the prize.
 * Meanwhile the object turns with the camera, and its sign is hidden whenever it would cover the
 * ball.
 */
#include "meta/popups/item_bonus_map.h"

#include "engine/core/random.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/prizes/popup_slot_machine.h"
#include "meta/popups/reward_effects.h"
#include "meta/service_calls.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/orbit_camera.h"

namespace orb {

void ItemBonusMaP::OnFirstFrame() {
    canvas->SetActive(false);
    if (id_item != Kind::Coins) return;
    const int level = PlayerData().level;
    // Drawn once and kept, so the amount on the label is the amount that Grant pays.
    coinbonus = Random::Shared().Range(50, level <= 9 ? 350 : level >= 11 && level <= 29 ? 500 : 700);
    txt->text = "+ " + std::to_string(coinbonus);
}

void ItemBonusMaP::OnFrame() {
    Object().SetRotation(Euler(0, OrbitCamera::Instance().currentAngleHorizontal, 0));
    if (sign) sign->SetActive(!IsBehindBall());
}

bool ItemBonusMaP::IsBehindBall() const {
    const BallBehaviour* ball = BallBehaviour::GetInstance();
    // With no ball there is nothing to cover, so the sign stays up.
    if (!ball) return false;
    const auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
    const Vector3 at = sign->Position();
    const Vector3 eye = OrbitCamera::Instance().camera->Object().Position();
    // Heights are dropped, so only the places on the ground count. With the eye at z 0 and the
    // sign at 5, a ball at 8 gives 3 * 5 = 15 and hides the sign; a ball at 3 gives -2 * 5 = -10
    // and leaves it shown.
    return glm::dot(flat(ball->Object().Position() - at), flat(at - eye)) > 0;
}

void ItemBonusMaP::OnTriggerEnter(Collider& other) {
    if (BallBehaviour::IsBall(other)) canvas->SetActive(true);
}

void ItemBonusMaP::OnTriggerExit(Collider& other) {
    if (BallBehaviour::IsBall(other)) canvas->SetActive(false);
}

void ItemBonusMaP::ClickBtn() {
    // Indexed by Kind, so the order must follow that enum.
    constexpr const char* kPlacements[] = {"itemCoinMap", "itemSlotMachineMap", "itemCardMap"};
    // Called before the ad, although the machine's panel is only opened in Grant.
    if (id_item == Kind::SlotMachine) GameUI::Instance().pn_Slotmachine->Require<PopupSlotMachine>().Prepare();
    ShowRewardedAd(kPlacements[static_cast<int>(id_item)], *this, &ItemBonusMaP::Grant);
}

void ItemBonusMaP::Grant() {
    // An inactive object means the prize has been given, so a second call pays nothing.
    if (!Object().IsActive()) return;
    Object().SetActive(false);
    switch (id_item) {
        case Kind::Coins: return DiamondEffect::Instance().StartBonusMap(coinbonus);
        // Nobody should watch an ad for nothing.
        case Kind::Card: return EffectTicket::Instance().Startfree1();
        case Kind::SlotMachine:
            // The ball must not roll on, and off, behind the machine.
            BallBehaviour::GetInstance()->AutoBrake();
            GameUI::Instance().pn_Slotmachine->SetActive(true);
    }
}

}  // namespace orb
