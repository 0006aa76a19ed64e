#pragma once

#include "engine/scene/component.h"

namespace orb {

class Image;
class RacingLine;

/// Fills a bar as the ball gets on along the map in play.
class CourseProgress final : public Component {
public:
    Ref<Image> bar;

    void OnCreate() override;
    void OnEnable() override { isLost = true; }
    void OnAfterFrame() override;

private:
    Ref<RacingLine> line;
    float along = 0;
    bool isLost = true;  ///< The ball has been moved, and may be anywhere on the line.
};

}  // namespace orb
