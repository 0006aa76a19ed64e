/*
 * Reports what can be pressed and read on the screen at the moment of the call. Controls are found
 * by probing points with the hit map that also serves the pointer, so whatever covers a control
 * counts here too. Texts are gathered by walking the canvases, and the plain listing and the
 * overflow check share that one search. Nothing is cached between calls.
 */
#include "engine/ui/inspection.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_map.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_system.h"

namespace orb {
namespace {

/// In fractions of a control, best first.
constexpr Vector2 kSpotsToTry[] = {{0.5f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}, {0.03f, 0.5f}, {0.97f, 0.5f}};

// Null both when the canvas has no screen point to give and when the point lies outside the
// screen.
std::optional<Vector2> OnScreen(const Canvas& canvas, Vector2 canvasPoint) {
    const auto point = canvas.CanvasToScreen(canvasPoint);
    return point && Rect{{0, 0}, Screen::Size()}.Contains(*point) ? point : std::nullopt;
}

// Tries points of the part in view until a press there would reach this very object. With a
// visible part at (100, 200) of size 200 x 100, the first try is (200, 250) and the second (200,
// 210). A control covered at all five points counts as unreachable.
std::optional<Vector2> FindOpenSpot(const HitMap& map, const Canvas& canvas, const CanvasNode& area) {
    const Rect visible = area.VisiblePart(area.rect);
    if (visible.IsEmpty()) return std::nullopt;
    for (const Vector2& spot : kSpotsToTry) {
        auto point = OnScreen(canvas, visible.min + visible.size * spot);
        if (point && map.At(*point).pressTarget == area.object) return point;
    }
    return std::nullopt;
}

// The pointers belong to the scene, so use them before anything there can be destroyed.
std::vector<const Text*> FindVisibleTexts() {
    std::vector<const Text*> texts;
    const auto canvases = UiSystem::Get().CanvasesFrontToBack();
    // The canvases come front to back, so walking them in reverse puts the rearmost texts first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        WalkCanvas(**canvas, [&](const CanvasNode& node) {
            const Text* text = node.object->GetEnabled<Text>();
            if (!text || text->text.empty() || text->color.a <= 0) return;
            const Rect visible = node.VisiblePart(text->InkBox());
            // The box of the ink counts here, not the rect, and only its visible centre has to be
            // on the screen.
            if (!visible.IsEmpty() && OnScreen(**canvas, visible.Center())) texts.push_back(text);
        });
    }
    return texts;
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

}  // namespace

std::vector<PressableControl> PressableControls() {
    std::vector<PressableControl> controls;
    if (!UiInput::IsEnabled()) return controls;
    // One map serves the whole call, both to list the areas and to probe them.
    const HitMap map;
    for (const HitMap::Layer& layer : map.Layers()) {
        // The areas of a layer are walked from last to first, to list the foremost control first.
        for (auto area = layer.areas.rbegin(); area != layer.areas.rend(); ++area) {
            if (!area->object->GetEnabled<PressHandler>()) continue;
            if (const auto spot = FindOpenSpot(map, *layer.canvas, *area))
                controls.push_back({area->object->name, *spot});
        }
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> lines;
    // Only a rich text has tags; in any other, what looks like a tag is part of the words and
    // stays.
    for (const Text* text : FindVisibleTexts())
        lines.push_back(text->style.richText ? StripTags(text->text) : text->text);
    return lines;
}

std::vector<TextOverflow> OverflowingTexts() {
    std::vector<TextOverflow> overflows;
    for (const Text* text : FindVisibleTexts()) {
        const TextLayout& layout = text->Layout();
        // The layout judges the fit itself; the two sizes are only reported and not compared here.
        if (!layout.fits)
            overflows.push_back({PathOf(text->Object()), text->text, layout.extent, text->Transform().Size()});
    }
    return overflows;
}

}  // namespace orb
