#pragma once

#include <string>

namespace orb {

/// The developers' panel: which of the SDK's services are there, what they hold, and buttons to try them.
class SdkDebugger {
public:
    /// Where content registers the panel's `Template`.
    static constexpr const char* kTemplateAddress = "CanvasSdkDebugger";

    /// Makes the SDK's own validators and categories known to `InterfaceInheritorFinder`, where a game may add more.
    static void RegisterBuiltIns();

    static void Show();
    /// Shows a text of any length in a dialog over the panel.
    static void ShowStringInfo(const std::string& title, const std::string& content);
};

}  // namespace orb
