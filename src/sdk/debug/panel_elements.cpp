/*
 * Fills the debug panel's templates with validator results, field values and buttons. A category
 * group owns its category and, on Set and on being enabled, reads it afresh and replaces the
 * elements it made earlier. A field element keeps a copy of its field, so that a click can pass
 * the full value to the dialog even when the row shows only a placeholder.
 */
#include "sdk/debug/panel_elements.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/debug/canvas_sdk_debugger.h"

namespace orb {
namespace {

constexpr int kLongestShownValue = 20;
constexpr const char* kNoValue = "NULL";

bool IsLong(const std::string& utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts code points, not
    // bytes. Twenty still count as short, twenty-one as long.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return std::ranges::count_if(utf8, startsCharacter) > kLongestShownValue;
}

/// Tools and tests find a control by its object's name.
std::string ControlName(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

void ValidatorElement::Set(const IValidator& validator) {
    const bool isValid = validator.IsValid();
    txtName->text = validator.Name();
    txtStatus->text = isValid ? "Valid" : "Invalid";
    // The level matters only on failure; a valid result is ValidColor whatever its level.
    txtStatus->color = isValid ? ValidColor : GetColorForLevel(validator.Level());
}

Color ValidatorElement::GetColorForLevel(EValidatorLevel level) {
    if (level == EValidatorLevel::None) return NoneColor;
    return level == EValidatorLevel::Warning ? WarningColor : InvalidColor;
}

void DebuggerElementField::Set(const DebuggerField& shown) {
    field = shown;
    const std::string text = field.Value.value_or(kNoValue);
    title->text = field.Name;
    value->text = IsLong(text) ? "Click to show!" : text;
}

void DebuggerElementField::OnClick(const PointerEvent&) {
    CanvasSdkDebugger::ShowStringInfo(field.Name, field.Value.value_or(kNoValue));
}

void DebuggerCategoryGroup::Set(std::unique_ptr<IDebuggerCategory> shown) {
    category = std::move(shown);
    DrawDebugger();
}

void DebuggerCategoryGroup::DrawDebugger() {
    // OnEnable can come before Set has supplied a category.
    if (!category) return;
    txtCategoryName->text = category->Name();
    ClearDynamicElements();
    for (const DebuggerField& field : category->Fields()) CreateField(field);
    // Objects are flattened to text here, so they share the path of plain fields, including the
    // click for long values.
    for (const auto& [name, value] : category->ObjectFields())
        CreateField({name, ClassUtility::GetStringDebugData(value)});
    for (const DebuggerButton& button : category->Buttons()) CreateButton(button);
}

void DebuggerCategoryGroup::ClearDynamicElements() {
    for (const Ref<SceneObject>& element : dynamicElements) {
        // An element may already have been destroyed elsewhere, which leaves its reference empty.
        if (element) element->Destroy();
    }
    dynamicElements.clear();
}

SceneObject& DebuggerCategoryGroup::CreateElement(const Template& element, const std::string& name) {
    SceneObject& made = element.Instantiate(grid.Get());
    made.name = ControlName(name);
    made.SetActive(true);
    // ClearDynamicElements finds elements only through this list; one left out would stay in the
    // grid after a redraw.
    dynamicElements.emplace_back(made);
    return made;
}

void DebuggerCategoryGroup::CreateField(const DebuggerField& field) {
    CreateElement(debuggerElementField, field.Name).Require<DebuggerElementField>().Set(field);
}

void DebuggerCategoryGroup::CreateButton(const DebuggerButton& button) {
    SceneObject& element = CreateElement(btnTemplate, button.Name);
    Ref(element.GetInTree<Text>())->text = button.Name;
    // A button without an action is still shown, but does nothing through this binding.
    if (button.Action) element.Require<Button>().Bind(*this, button.Action);
}

void DialogStringInfo::Show(const std::string& title, const std::string& message) {
    txtTitle->text = title;
    txtMessage->text.clear();
    // The typeface has no tab.
    for (const char letter : message) txtMessage->text += letter == '\t' ? "    " : std::string(1, letter);
    // Shown last, once both texts are in place.
    Object().SetActive(true);
}

}  // namespace orb
