#pragma once

#include <algorithm>
#include <optional>

#include "engine/ui/text.h"

// Elements that take input, for a game's own debug categories. The SDK's need neither.

namespace orb {

/// Holds a title and an action for the template around it.
class DebuggerElementButton final : public Component {
public:
    std::string title;
    Action onClick;

    void Set(std::string newTitle, Action action) {
        title = std::move(newTitle);
        onClick = std::move(action);
    }
};

/// A choice among the values of an enumeration that has a `ToString`. Bind each of its options to `Select`.
template <class Enum>
class DebuggerElementEnum final : public Component {
public:
    Ref<Text> selectedName;

    void Init(Enum value, std::vector<Enum> allValues) {
        enumValues = std::move(allValues);
        Select(std::ranges::find(enumValues, value) - enumValues.begin());
    }
    void Select(size_t index) {
        selected = index;
        if (const std::optional<Enum> value = GetSelectedEnum()) selectedName->text = ToString(*value);
    }
    std::optional<Enum> GetSelectedEnum() const {
        return selected < enumValues.size() ? std::optional(enumValues[selected]) : std::nullopt;
    }

private:
    std::vector<Enum> enumValues;
    size_t selected = 0;
};

}  // namespace orb
