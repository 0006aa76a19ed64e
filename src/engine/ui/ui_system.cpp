/*
 * Refreshes the canvases before pointers are routed and again before drawing, when the layouts are
 * arranged too. Both lists hold what is running, and the orders needed are sorted afresh at each
 * call.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/layout/layout.h"

namespace orb {
namespace {

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

std::vector<Canvas*> UiSystem::CanvasesFrontToBack() const {
    std::vector<Canvas*> sorted;
    // Going backwards puts the later of two equal canvases in front, and the stable sort keeps it
    // there.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) sorted.push_back(&**canvas);
    std::ranges::stable_sort(sorted, {}, [](const Canvas* canvas) {
        const bool lacksCamera = canvas->mode == CanvasMode::Camera && !canvas->worldCamera;
        // Negated, sorting orders 5 and 2 become -5 and -2, so the higher comes first within its
        // mode.
        return std::pair(lacksCamera ? CanvasMode::Overlay : canvas->mode, -canvas->sortingOrder);
    });
    return sorted;
}

void UiSystem::UpdateLayouts() {
    struct Turn {
        int rank;
        LayoutController* layout;
    };
    std::vector<Turn> turns;
    for (const Ref<LayoutController>& layout : layouts) {
        // A fitter sizes the very rect that a group on the same object then shares out.
        const bool isGroup = ComponentCast<LayoutGroup>(layout.Get());
        // Parents go before their children: at depth 3 a fitter ranks 6 and a group 7, while a
        // child's layouts start at 8.
        turns.push_back({DepthOf(layout->Object()) * 2 + isGroup, layout.Get()});
    }
    std::ranges::stable_sort(turns, {}, &Turn::rank);
    // All layouts finish the horizontal axis before any starts the vertical one, so heights can
    // follow from widths.
    for (const UiAxis axis : {kHorizontal, kVertical}) {
        for (const Turn& turn : turns) Guarded("Layout", [&] { turn.layout->Arrange(axis); });
    }
}

void UiSystem::OnUiInput() {
    RefreshCanvases();
    pointers.Update();
}

void UiSystem::OnBeforeDraw() {
    RefreshCanvases();
    UpdateLayouts();
    Atlas::Get().Tidy();
}

void UiSystem::OnBackground(bool /*inBackground*/) {
    // The flag is not looked at, so either value cancels the pointers.
    pointers.CancelAll();
}

void UiSystem::RefreshCanvases() {
    for (const Ref<Canvas>& canvas : canvases) canvas->Refresh();
}

}  // namespace orb
