#pragma once

#include "engine/core/color.h"
#include "engine/scene/template.h"
#include "engine/ui/input/pointer.h"
#include "sdk/debug/debugger_category.h"
#include "sdk/debug/validator.h"

// The pieces that the debug panel's templates are made of.

namespace orb {

class Text;

class ValidatorElement final : public Component {
public:
    static constexpr Color ValidColor{0, 1, 0, 1};
    static constexpr Color InvalidColor{1, 0, 0, 1};
    static constexpr Color WarningColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Color NoneColor{1, 1, 1, 1};

    Ref<Text> txtName;
    Ref<Text> txtStatus;

    void Set(const IValidator& validator);

private:
    static Color GetColorForLevel(EValidatorLevel level);
};

/// A title and a value. A click shows the value in the dialog, which is the only place for a long one.
class DebuggerElementField final : public Component, public PressHandler {
public:
    Ref<Text> title;
    Ref<Text> value;

    void Set(const DebuggerField& shown);

    void OnClick(const PointerEvent&) override;

private:
    DebuggerField field;
};

/// The fields and buttons of one category, as they were when it was drawn.
class DebuggerCategoryGroup final : public Component {
public:
    Ref<Text> txtCategoryName;
    Template btnTemplate;           ///< Of a `Button` with a `Text` under it.
    Template debuggerElementField;  ///< Of a `DebuggerElementField`.
    Ref<SceneObject> grid;

    void Set(std::unique_ptr<IDebuggerCategory> shown);
    /// Makes the category's fields and buttons afresh, in place of those that it made before.
    void DrawDebugger();
    void ClearDynamicElements();

    void OnEnable() override { DrawDebugger(); }
    void OnDestroy() override { ClearDynamicElements(); }

private:
    void CreateField(const DebuggerField& field);
    void CreateButton(const DebuggerButton& button);
    SceneObject& CreateElement(const Template& element, const std::string& name);

    std::unique_ptr<IDebuggerCategory> category;
    std::vector<Ref<SceneObject>> dynamicElements;  ///< What it made; anything else under `grid` is left alone.
};

class DialogStringInfo final : public Component {
public:
    Ref<Text> txtTitle;
    Ref<Text> txtMessage;

    void Show(const std::string& title, const std::string& message);
};

}  // namespace orb
