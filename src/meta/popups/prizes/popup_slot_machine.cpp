/*
 * Draws the slot machine into a texture shown by the preview image, and pays its prizes once the
 * player claims them. The machine is built on first use, by Prepare or by OnEnable, whichever runs
 * first. A pull goes from Play through the machine's own routines to LoadRW, which stores and
 * shows the prizes, and ends in Claim, which pays them and hides both machine and popup.
 */
#include "meta/popups/prizes/popup_slot_machine.h"

#include "engine/platform/screen.h"
#include "engine/render/camera_warm_up.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/popups/reward_effects.h"
#include "services/ads/iaa_controller.h"

namespace orb {

using enum Slotmachine::Kind;

Slotmachine& PopupSlotMachine::Machine() {
    if (!slotmachine) {
        // Subscribing along with the build makes LoadRW run once per pull, however often the popup
        // opens. Other methods use slotmachine directly, so this must have run before them.
        slotmachine = buildMachine();
        slotmachine->onPrizes.Subscribe(this, &PopupSlotMachine::LoadRW);
    }
    return *slotmachine;
}

void PopupSlotMachine::Prepare() {
    SceneObject& machine = Machine().Object();
    if (machine.IsActive()) return;
    ShowPreview();
    // What it draws must be enabled to be prepared, but not its camera, which would draw it all at once.
    slotmachine->camera->SetEnabled(false);
    machine.SetActive(true);
    // The component is added once and later only enabled again, so that EndWarmUp is not
    // subscribed twice.
    if (warmUp) {
        warmUp->SetEnabled(true);
        return;
    }
    warmUp = machine.Add<CameraWarmUp>();
    warmUp->camera = slotmachine->camera;
    warmUp->covered = [] { return IAAController::Instance->IsAdOnScreen(); };
    warmUp->onDone.Subscribe(this, &PopupSlotMachine::EndWarmUp);
}

void PopupSlotMachine::EndWarmUp() {
    slotmachine->camera->SetEnabled(true);
    // The popup has not opened yet. Leaving the machine active would make the next Prepare return
    // early.
    if (!Object().IsActive()) slotmachine->Object().SetActive(false);
}

void PopupSlotMachine::OnEnable() {
    Machine();
    // The popup opened before the warm-up ended. Prepare had turned the camera off, and without
    // this the preview would get no picture.
    if (warmUp && warmUp->IsEnabled()) {
        warmUp->SetEnabled(false);
        slotmachine->camera->SetEnabled(true);
    }
    ShowPreview();
    slotmachine->Object().SetActive(true);
    btn_Play->SetActive(true);
    Btn_Claim->SetActive(false);
    objrw->SetActive(false);
}

void PopupSlotMachine::ShowPreview() {
    // An axis below one pixel counts as 1, so the texture never has a zero side. Fractions are cut
    // before the comparison: 300.7 matches a texture 300 wide and makes no new one.
    const Vector2 size = max(previewImage->Transform().WorldRect().size, Vector2(1));
    const PixelSize pixels{static_cast<int>(size.x), static_cast<int>(size.y)};
    const RenderTexture* shown = slotmachine->camera->targetTexture.get();
    if (shown && PixelSize{shown->Width(), shown->Height()} == pixels) return;
    const auto texture = std::make_shared<RenderTexture>(pixels.width, pixels.height);
    previewImage->sprite = Sprite(texture);
    slotmachine->SetCameraTargetTexture(texture);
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
        // A blank gets a text too, but its hidden icon is the text's parent and hides it.
        txt[i]->text = "+ " + std::to_string(amount);
    }
    objrw->SetActive(true);
    Btn_Claim->SetActive(true);
}

void PopupSlotMachine::Claim() {
    // The stored prizes become blanks before any is paid, so a second call pays nothing. A ticket
    // prize pays one ticket, whatever its amount says, which agrees with the single ticket face of
    // 1 to 1.
    for (const auto& [kind, amount] : std::exchange(prizes, {})) {
        if (kind == Coins) DiamondEffect::Instance().Startfreecoin(amount);
        if (kind == Ticket) EffectTicket::Instance().Startfree1();
        if (kind == Magnets) EffectMagnet::Instance().Startfree(amount);
    }
    slotmachine->Object().SetActive(false);
    Object().SetActive(false);
}

}  // namespace orb
