/*
 * Shows the state of one chest and the entrance of a whole row. Each change of state goes through
 * Play, which sets the button, clears the ad badge and starts the animation.
 */
#include "meta/popups/chest.h"

#include "engine/anim/animator.h"
#include "engine/anim/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace orb {
namespace {

constexpr float carFrameDelay = 0.2f;
constexpr float carFrameDuration = 0.25f;
constexpr float carFrameInterval = 0.1f;
constexpr float carFrameScale = 1;

}  // namespace

void Chest::ShowanimChest(std::span<const Ref<Chest>> cells) {
    float delay = carFrameDelay;
    Vector3 size{selectedScaleX, selectedScaleY, 1};
    for (const auto& cell : cells) {
        // Stops a fade left from an earlier entrance, which would otherwise go on changing the
        // alpha that is reset here.
        Tween::KillAll(cell->canvasGroup.Get());
        cell->canvasGroup->alpha = 0;
        cell->Object().SetLocalScale({carFrameScale, carFrameScale, 1});
        tween::Fade(*cell->canvasGroup, 1, carFrameDuration).SetDelay(delay);
        // The exchange gives the first cell the selected size and leaves normal size for the rest.
        tween::Scale(cell->Object(), std::exchange(size, kOne), carFrameDuration).SetDelay(delay);
        delay += carFrameInterval;
    }
}

void Chest::SetPrize(const Sprite& picture, std::string text) {
    prize->sprite = picture;
    label->text = std::move(text);
}

bool Chest::IsClosed() const {
    // The button is the only record of whether the chest is closed, so changing it elsewhere
    // changes the chest's state.
    return button->interactable;
}

void Chest::ShowAdBadge(bool shown) {
    imageAds->SetActive(shown && IsClosed());
}

void Chest::Play(std::string_view state, bool isClosed) {
    button->interactable = isClosed;
    // Closing a chest drops the badge too, so a badge has to be asked for after ShowClosed.
    ShowAdBadge(false);
    animator->Play(state);
}

}  // namespace orb
