#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// A marker that is lit or dim: a slot, or a star.
class PartUpgrade final : public Component {
public:
    Ref<SceneObject> active;  ///< The lit part.

    void SetActive(bool lit) { active->SetActive(lit); }
};

/// Shows the first `shown` markers of a row, with the first `lit` of them lit.
inline void ShowMarkers(const std::vector<Ref<PartUpgrade>>& markers, int shown, int lit) {
    for (int i = 0; i < std::ssize(markers); ++i) {
        markers[i]->Object().SetActive(i < shown);
        markers[i]->SetActive(i < lit);
    }
}

/// A row of stars.
class LevelUpgradeImage final : public Component {
public:
    std::vector<Ref<PartUpgrade>> starsLevel;

    void DisplayStar(int level) { ShowMarkers(starsLevel, static_cast<int>(starsLevel.size()), level); }
};

}  // namespace orb
