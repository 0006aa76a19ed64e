#pragma once

#include <optional>

#include "engine/core/action.h"
#include "engine/core/type_name.h"
#include "sdk/debug/debug_value.h"
#include "sdk/string_extension.h"

namespace orb {

struct DebuggerButton {
    std::string Name;
    orb::Action Action;
};

struct DebuggerField {
    std::string Name;
    std::optional<std::string> Value;
};

struct DebuggerObjectField {
    std::string Name;
    DebugValue Value;
};

/// One group of the debug panel. The panel asks for its contents anew each time that it opens.
class IDebuggerCategory {
public:
    virtual ~IDebuggerCategory() = default;

    virtual std::string Name() const = 0;
    virtual std::vector<DebuggerButton> Buttons() const { return {}; }
    virtual std::vector<DebuggerField> Fields() const { return {}; }
    virtual std::vector<DebuggerObjectField> ObjectFields() const { return {}; }
};

/// Named after its class T.
template <class T>
class DebuggerCategoryT : public IDebuggerCategory {
public:
    std::string Name() const override { return StringExtension::CamelCaseToWords(TypeName(typeid(T))); }
};

}  // namespace orb
