#pragma once

#include "engine/scene/component.h"

namespace orb {

class Image;
class LevelUpgradeImage;

enum class TypeItemState { Selecting, Lock, Unlocked, PreviewLock, PreviewUnlock };

/// One item of a shop. Tapping it previews it, and brings up the control that buys or selects it.
class ShopCell final : public Component {
public:
    int id = 0;
    bool isObjectEvent = false;
    bool isForSale = true;

    Ref<Image> iconItem;
    Ref<SceneObject> priceTag;
    Ref<SceneObject> markEvent;
    Ref<SceneObject> borderSelect;
    Ref<SceneObject> buttonBuy;
    Ref<SceneObject> buttonSelect;
    Ref<LevelUpgradeImage> levelUpgradeImage;  ///< Only balls have stars.

    void SetUpState(TypeItemState state);
};

}  // namespace orb
