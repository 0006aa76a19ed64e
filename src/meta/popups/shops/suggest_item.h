#pragma once

#include "engine/ui/sprite.h"
#include "foundation/singleton.h"

namespace orb {

class Image;

/// Offers something for an ad: by turns a ticket, and a theme that the player does not have.
class SuggestItem final : public SingletonSceneBehaviour<SuggestItem> {
public:
    SuggestItem() { keepAcrossScenes = false; }

    Ref<SceneObject> objticket;
    Ref<SceneObject> objtheme;
    Ref<Image> imgTheme;
    std::vector<Sprite> spSkybox;  ///< By theme id.

    void ClaimTheme();
    void ClaimTicKet();
    void Back();

    void OnEnable() override;

private:
    void Load();
    void Claim(const std::string& placement, Action pay);
    void Leave();

    bool isTheme = false;  ///< Of the next opening.
    int idUnlock = 0;
};

}  // namespace orb
