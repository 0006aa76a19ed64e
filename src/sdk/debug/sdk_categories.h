#pragma once

#include "sdk/debug/debugger_category.h"

namespace orb {

class AdServiceDebugger final : public IDebuggerCategory {
public:
    std::string Name() const override { return "AdService"; }
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override;
    std::vector<DebuggerObjectField> ObjectFields() const override;
};

class AdAdmobDebugger final : public DebuggerCategoryT<AdAdmobDebugger> {
public:
    std::vector<DebuggerButton> Buttons() const override;
};

class AdjustDebugger final : public DebuggerCategoryT<AdjustDebugger> {
public:
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override;

    /// The attribution client's event reports as rich text, newest first.
    static std::string GetStringEventList();
};

struct JsonUtility {
    /// Indented by two spaces; "{}" for whatever is no JSON object.
    static std::string PrettyFormatJson(const std::string& json);
};

}  // namespace orb
