#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace orb {

class Text;

/// For test scenes: lists the events of controls in a text box, newest first.
class TestAllUIEvents final : public Component {
public:
    Ref<Text> textBox;

    void NewEvent(std::string_view eventDescription);
};

}  // namespace orb
