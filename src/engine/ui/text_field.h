#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/rect_transform.h"

namespace orb {

class Image;
class Text;

/// One line of text that the player types. A tap gives it the keyboard; Enter, or a tap elsewhere, takes that away.
class TextField final : public UiComponent, public PressHandler {
public:
    /// Makes the object a text field, with a label, a placeholder and a caret inside the padding, for the caller
    /// to style.
    static TextField& AddTo(SceneObject& object, const Padding& padding = {});

    std::string text;
    int characterLimit = 0;  ///< 0 is none.
    bool digitsOnly = false;
    Event<const std::string&> onChanged;  ///< By typing.
    Event<const std::string&> onSubmit;   ///< By Enter.

    Ref<Text> label;
    Ref<Text> placeholder;  ///< Shown while the field is empty.

    bool IsFocused() const { return focused_ == Ref<const TextField>(this); }
    void SetFocused(bool focused);

    void OnClick(const PointerEvent&) override { SetFocused(true); }
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override { SetFocused(false); }

private:
    void Edit();
    void Type(std::string_view typed);

    static inline Ref<const TextField> focused_;
    Ref<Image> caret_;
};

}  // namespace orb
