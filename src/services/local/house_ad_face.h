#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace orb {

class Image;
class Text;

/// What a house ad says: a tip on the game.
struct HouseAd {
    Sprite picture;
    std::string headline;
    std::string line;
};

/// Shows one house ad after another.
class HouseAdFace final : public Component {
public:
    std::vector<HouseAd> ads;
    Ref<Image> picture;
    Ref<Text> headline;
    Ref<Text> line;

    void ShowNext();

private:
    size_t shownCount = 0;
};

}  // namespace orb
