/*
 * Shared ground for the UI tests: an engine, a finger and a canvas, with helpers that place boxes
 * in canvas units. Fingers and world rectangles work in pixels, at two units to the pixel.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/finger.h"
#include "support/matchers.h"

namespace orb {

inline testing::AssertionResult IsNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    const auto corner = IsNear(Vector3(actual.min, 0), Vector3(expected.min, 0), tolerance);
    return corner ? IsNear(Vector3(actual.size, 0), Vector3(expected.size, 0), tolerance) : corner;
}

/// A 540 x 960 screen under a canvas of 1080 x 1920 units.
class CanvasFixture : public testing::Test {
protected:
    /// A child with its bottom-left corner at that place, in units, from the parent's.
    static SceneObject& Box(SceneObject& parent, Vector2 corner, Vector2 size, std::string name = "Box") {
        SceneObject& box = AddUiChild(parent, std::move(name));
        // The pivot is the middle, so half the size is added: corner {200, 200} and size {400,
        // 200} give the place {400, 300}.
        RectTransform::Of(box).Place(Alignment::BottomLeft, corner + size / 2.0f, size).SetPivot({0.5f, 0.5f});
        return box;
    }
    static Text& Label(SceneObject& object, std::string text, const TextStyle& style = {}) {
        auto& label = object.Add<Text>();
        label.text = std::move(text);
        label.style = style;
        return label;
    }
    static Rect PixelsOf(SceneObject& object) { return RectTransform::Of(object).WorldRect(); }

    TestEngine game;
    // The order of these members counts: the finger takes `game`, and the canvas is added to
    // `root`.
    Finger finger{game};
    SceneObject& root = Scene::Create("Canvas");
    Canvas& canvas = Canvas::AddTo(root);
};

}  // namespace orb
