/*
 * Creates the debug panel from its registered template on first showing and keeps it in one static
 * reference for later calls. Activating it closes the dialog and rebuilds both grids from fresh
 * instances of every validator and category found. Without the template, showing logs an error and
 * does nothing more.
 */
#include "sdk/debug/canvas_sdk_debugger.h"

#include "engine/assets/assets.h"
#include "sdk/debug/panel_elements.h"
#include "sdk/debug/sdk_debugger.h"
#include "sdk/inheritor_finder.h"

namespace orb {
namespace {

// The loop ends only because DestroyNow lowers the child count at once; a deferred removal would
// keep it spinning.
void ClearChildren(SceneObject& parent) {
    while (parent.ChildCount() > 0) parent.Child(parent.ChildCount() - 1).DestroyNow();
}

}  // namespace

void CanvasSdkDebugger::ShowVisualizer() {
    if (!instance) CreateInstance();
    // Tested again, since CreateInstance leaves the reference empty when the template isn't
    // registered.
    if (instance) instance->Object().SetActive(true);
}

void CanvasSdkDebugger::ShowStringInfo(const std::string& title, const std::string& content) {
    // The panel must be active first: OnEnable hides the dialog, so one opened earlier would be
    // closed again.
    ShowVisualizer();
    if (instance) instance->dialogStringInfo->Show(title, content);
}

void CanvasSdkDebugger::CreateInstance() {
    if (!Assets::IsRegistered(SdkDebugger::kTemplateAddress)) {
        return Log::Error("CanvasSdkDebugger template not found in Resources folder");
    }
    instance = Assets::Load<Template>(SdkDebugger::kTemplateAddress)->Instantiate().Require<CanvasSdkDebugger>();
}

void CanvasSdkDebugger::Back() {
    SceneObject& dialog = dialogStringInfo->Object();
    (dialog.IsActive() ? dialog : Object()).SetActive(false);
}

void CanvasSdkDebugger::TestShowStringInfo() {
    if (!Object().IsEditing()) return;
    dialogStringInfo->Show("Test Title", "This is a test content for the string info dialog.");
}

void CanvasSdkDebugger::OnEnable() {
    dialogStringInfo->Object().SetActive(false);
    InitializeValidators();
    InitializeCategories();
}

void CanvasSdkDebugger::InitializeValidators() {
    ClearChildren(*validationGrid);
    for (const auto& validator : InterfaceInheritorFinder::CreateInstancesOfAllInheritors<IValidator>()) {
        elementTemplate.Instantiate(validationGrid.Get()).Require<ValidatorElement>().Set(*validator);
    }
}

void CanvasSdkDebugger::InitializeCategories() {
    ClearChildren(*categoryGrid);
    for (auto& category : InterfaceInheritorFinder::CreateInstancesOfAllInheritors<IDebuggerCategory>()) {
        // Copied now because the category is moved away below, and the warning still needs its
        // name.
        const std::string name = category->Name();
        // A category that throws while its element is filled costs only its own group; the loop
        // goes on to the next.
        try {
            debuggerElementTemplate.Instantiate(categoryGrid.Get())
                .Require<DebuggerCategoryGroup>()
                .Set(std::move(category));
        } catch (const std::exception& error) {
            Log::Warning("Failed to create category element for {}: {}", name, error.what());
        }
    }
}

}  // namespace orb
