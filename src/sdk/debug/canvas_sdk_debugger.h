#pragma once

#include "engine/scene/template.h"

namespace orb {

class DialogStringInfo;

/// The root of the debug panel. It is made when first shown, and fills its two lists anew whenever it is activated.
class CanvasSdkDebugger final : public Component {
public:
    Template elementTemplate;          ///< Of a `ValidatorElement`.
    Template debuggerElementTemplate;  ///< Of a `DebuggerCategoryGroup`.
    Ref<SceneObject> validationGrid;
    Ref<SceneObject> categoryGrid;
    Ref<DialogStringInfo> dialogStringInfo;

    static void ShowVisualizer();
    static void ShowStringInfo(const std::string& title, const std::string& content);

    /// Closes the dialog if that is open, else the panel.
    void Back();
    /// An authoring action, "Test Show String Info": the dialog with a sample text. In play it does nothing.
    void TestShowStringInfo();

    void OnEnable() override;

private:
    static void CreateInstance();
    void InitializeValidators();
    void InitializeCategories();

    static inline Ref<CanvasSdkDebugger> instance;
};

}  // namespace orb
