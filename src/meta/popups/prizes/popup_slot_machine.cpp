#include "meta/popups/prizes/popup_slot_machine.h"

#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/popups/reward_effects.h"

namespace orb {

using enum Slotmachine::Kind;

void PopupSlotMachine::OnEnable() {
    if (!slotmachine) {
        slotmachine = buildMachine();
        slotmachine->onPrizes.Subscribe(this, &PopupSlotMachine::LoadRW);
    }
    const Vector2 pixels = max(previewImage->Transform().WorldRect().size, Vector2(1));
    const auto previewTargetTexture =
        std::make_shared<RenderTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    previewImage->sprite = Sprite(previewTargetTexture);
    slotmachine->SetCameraTargetTexture(previewTargetTexture);
    slotmachine->Object().SetActive(true);
    btn_Play->SetActive(true);
    Btn_Claim->SetActive(false);
    objrw->SetActive(false);
}

void PopupSlotMachine::Play() {
    btn_Play->SetActive(false);
    slotmachine->PlaySlotMachine();
}

void PopupSlotMachine::LoadRW(const Slotmachine::Prizes& stoppedOn) {
    prizes = stoppedOn;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const auto [kind, amount] = prizes[i];
        rw[i]->Object().SetActive(kind != Blank);
        rw[i]->sprite = kind == Ticket ? spTicket : kind == Magnets ? spMagnet : spCoin;
        txt[i]->text = "+ " + std::to_string(amount);
    }
    objrw->SetActive(true);
    Btn_Claim->SetActive(true);
}

void PopupSlotMachine::Claim() {
    for (const auto& [kind, amount] : std::exchange(prizes, {})) {
        if (kind == Coins) DiamondEffect::Instance().Startfreecoin(amount);
        if (kind == Ticket) EffectTicket::Instance().Startfree1();
        if (kind == Magnets) EffectMagnet::Instance().Startfree(amount);
    }
    slotmachine->Object().SetActive(false);
    Object().SetActive(false);
}

}  // namespace orb
