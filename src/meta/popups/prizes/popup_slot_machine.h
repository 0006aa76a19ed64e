#pragma once

#include <functional>

#include "engine/ui/sprite.h"
#include "meta/popups/prizes/slotmachine.h"

namespace orb {

class CameraWarmUp;
class Image;
class Text;

/// Shows the slot machine for one pull, and pays what its reels stop on.
class PopupSlotMachine final : public Component {
public:
    /// Makes the machine when the popup first opens, so that its meshes are not held through every level.
    std::function<Slotmachine&()> buildMachine;
    Ref<Slotmachine> slotmachine;
    Ref<Image> previewImage;
    Ref<SceneObject> objrw;  ///< The row of prizes.
    std::array<Ref<Image>, Slotmachine::kReelCount> rw;
    std::array<Ref<Text>, Slotmachine::kReelCount> txt;  ///< Each is a child of its icon.
    Sprite spCoin, spTicket, spMagnet;
    Ref<SceneObject> btn_Play, Btn_Claim;

    /// Builds the machine if need be, and readies its first picture while the ad before the popup covers the screen.
    void Prepare();
    void Play();
    void LoadRW(const Slotmachine::Prizes& stoppedOn);
    void Claim();

    void OnEnable() override;

private:
    Slotmachine& Machine();
    /// Gives the camera a picture of the preview's size, unless it has one.
    void ShowPreview();
    void EndWarmUp();

    Slotmachine::Prizes prizes;
    Ref<CameraWarmUp> warmUp;
};

}  // namespace orb
