#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace orb {

class RectTransform;

/// On a canvas: keeps the anchors of some of its children on the screen's safe area.
class ChangeSaveArea final : public Component {
public:
    std::vector<Ref<RectTransform>> SafeAreaRect;

    void OnFrame() override;

private:
    Rect lastSafeArea;
};

}  // namespace orb
