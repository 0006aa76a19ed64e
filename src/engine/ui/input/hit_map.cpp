/*
 * Finds what lies under a screen point and which objects should hear of it. The constructor walks
 * the canvases front to back and keeps copies of the nodes that take the pointer, so the map shows
 * that moment alone. At searches those areas from the top, and HitOn looks up the parents for
 * handlers.
 */
#include "engine/ui/input/hit_map.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/ui_system.h"

namespace orb {
namespace {

bool TakesPointer(const SceneObject& object) {
    const auto isTarget = [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->raycastTarget; };
    return std::ranges::any_of(object.GetAll<Graphic>(), isTarget) || object.GetEnabled<PressHandler>() ||
           object.GetEnabled<DragHandler>();
}

bool Covers(const CanvasNode& area, Vector2 canvasPoint) {
    if (area.clip && !area.clip->Contains(canvasPoint)) return false;
    // The clip is in canvas space but the rect in the object's own. A point that has no place
    // there counts as a miss.
    const auto local = area.ToLocal(canvasPoint);
    return local && area.rect.Contains(*local);
}

bool IsInteractable(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        const auto* group = object->GetEnabled<CanvasGroup>();
        // One group that is not interactable rules out everything below it, whatever the groups
        // nearer the object say.
        if (group && !group->interactable) return false;
    }
    return true;
}

template <class Handler>
SceneObject* FindTarget(SceneObject* object) {
    while (object && !object->GetEnabled<Handler>()) object = object->Parent();
    // The nearest handler decides: if it is not interactable, the search does not go on to one
    // further up.
    return IsInteractable(object) ? object : nullptr;
}

PointerHit HitOn(Canvas* canvas, SceneObject* object) {
    SceneObject* pressed = FindTarget<PressHandler>(object);
    // A handler that can't be pressed now still ends the search, so the press does not fall
    // through to a parent.
    const bool listens = pressed && pressed->GetEnabled<PressHandler>()->CanBePressed();
    return {canvas, object, listens ? pressed : nullptr, FindTarget<DragHandler>(object)};
}

}  // namespace

HitMap::HitMap() {
    for (Canvas* canvas : UiSystem::Get().CanvasesFrontToBack()) {
        Layer& layer = layers_.emplace_back(canvas);
        WalkCanvas(*canvas, [&](const CanvasNode& node) {
            if (node.blocksRaycasts && TakesPointer(*node.object)) layer.areas.push_back(node);
        });
    }
}

PointerHit HitMap::At(Vector2 screenPoint) const {
    for (const Layer& layer : layers_) {
        const auto point = layer.canvas->ScreenToCanvas(screenPoint);
        // Backwards, as what is drawn last lies on top.
        for (auto area = layer.areas.rbegin(); point && area != layer.areas.rend(); ++area) {
            // The first area hit ends the search, even if it has no handler, and so shields what
            // lies behind.
            if (Covers(*area, *point)) return HitOn(layer.canvas, area->object);
        }
    }
    return {};
}

}  // namespace orb
