#pragma once

#include "foundation/singleton.h"

namespace orb {

class Image;
class Text;

/// The seasonal event: a track of fifteen levels in a look of its own, with five prizes at its end.
class PopupHalloween final : public SingletonSceneBehaviour<PopupHalloween> {
public:
    static constexpr int kPrizeSky = 15;
    static constexpr int kPrizeRoad = 12;
    static constexpr int kPrizeBalls[] = {24, 25, 26};

    PopupHalloween() { keepAcrossScenes = false; }

    Ref<Image> imgbar;
    Ref<Text> txtLevel;
    Ref<SceneObject> btnPlay;
    Ref<SceneObject> btnClaim;
    Ref<SceneObject> popupRW;

    void PlayEvent();
    void ClaimEvent();

    void OnEnable() override { Load(); }

private:
    void Load();
};

}  // namespace orb
