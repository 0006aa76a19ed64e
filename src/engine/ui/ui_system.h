#pragma once

#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/input/pointer_router.h"

namespace orb {

class Canvas;
class LayoutController;

/// Gives the canvases their part in the frame. Private to the ui module.
class UiSystem final : public System {
public:
    static UiSystem& Get() { return Engine::Get<UiSystem>(); }

    /// The running ones, in the order in which they began to run.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<LayoutController>> layouts;
    PointerRouter pointers;

    /// The reverse of the order in which they are drawn.
    std::vector<Canvas*> CanvasesFrontToBack() const;
    void UpdateLayouts();

    void OnUiInput() override;
    void OnBeforeDraw() override;
    void OnBackground(bool inBackground) override;

private:
    void RefreshCanvases();
};

}  // namespace orb
