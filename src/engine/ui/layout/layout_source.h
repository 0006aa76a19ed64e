#pragma once

#include <optional>

#include "engine/ui/alignment.h"

namespace orb {

class SceneObject;

/// The room that something asks for along one axis. What is left unset is for others to say.
struct LayoutSize {
    std::optional<float> min;
    std::optional<float> preferred;
    std::optional<float> flexible;  ///< Its share of the room that is left over.
};

/// A component that has an opinion on its object's size: a text, an image, a layout group.
class LayoutSource {
public:
    /// Widths are settled before heights are asked for.
    virtual LayoutSize Measure(UiAxis axis) const = 0;

protected:
    ~LayoutSource() = default;
};

}  // namespace orb
