/*
 * Edits a line of text from the frame's typed input and shows it through a masked window. OnFrame
 * settles the focus and changes the text; OnAfterFrame then copies the text to the label and puts
 * the caret where the label's layout ends. One static reference names the focused field, so
 * focusing a second field takes the focus from the first.
 */
#include "engine/ui/text_field.h"

#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"

namespace orb {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 0.08f;  ///< In ems.

Text& AddLine(SceneObject& parent, std::string name) {
    auto& line = AddUiChild(parent, std::move(name)).Add<Text>();
    line.Transform().Stretch();
    // With rich text off, a typed tag shows as the characters it is made of.
    line.style = {.alignment = Alignment::Left, .wrap = false, .richText = false};
    return line;
}

bool IsPressedOutside(const SceneObject& object) {
    if (!Input::Pointer().pressed) return false;
    const SceneObject* hit = UiInput::ObjectAt(Input::Pointer().position);
    // A hit on a child counts as inside, and a press that hits nothing counts as outside.
    return !hit || !hit->IsUnder(object);
}

}  // namespace

TextField& TextField::AddTo(SceneObject& object, const Padding& padding) {
    RectTransform::Of(object);
    SceneObject& window = AddUiChild(object, "Window");
    window.Add<RectMask>().Transform().Stretch(padding);

    auto& field = object.Add<TextField>();
    field.placeholder = AddLine(window, "Placeholder");
    field.label = AddLine(window, "Label");
    // As a child of the label, the caret slides along with it.
    field.caret_ = AddUiChild(field.label->Object(), "Caret").Add<Image>();
    field.caret_->Transform().Place(Alignment::Left, {0, 0}, {0, 0});
    return field;
}

void TextField::SetFocused(bool focused) {
    // Disabling a field that lacks the focus stops here, and so leaves the focus of another field
    // alone.
    if (focused == IsFocused()) return;
    focused_ = focused ? this : nullptr;
    Input::SetTextInputActive(focused);
}

void TextField::OnFrame() {
    if (IsFocused() && IsPressedOutside(Object())) SetFocused(false);
    if (!IsFocused()) return;
    Edit();
    if (Input::Keyboard(Key::Enter).pressed) {
        // The focus goes before the event is raised, so a handler that focuses the field again has
        // the last word.
        SetFocused(false);
        onSubmit.Raise(text);
    }
}

void TextField::OnAfterFrame() {
    label->text = text;
    placeholder->SetEnabled(text.empty());

    // A text too long for the field slides to the left, so that its end stays in view.
    const Vector2 caretSize(kCaretWidth * label->style.size, label->style.size);
    const float end = label->Layout().end.x;
    // In a field 300 wide, a text that ends at 320 with a caret of 3.2 moves to -23.2. A short
    // text would give a positive place, which the minimum turns into 0.
    label->Transform().SetAnchoredPosition({std::min(label->Transform().Size().x - end - caretSize.x, 0.0f), 0});
    caret_->Transform().SetSize(caretSize).SetAnchoredPosition({end, 0});
    caret_->color = label->color;
    caret_->SetEnabled(IsFocused() && std::fmod(Time::Real(), kBlinkSeconds) < kBlinkSeconds * 0.6);
}

void TextField::Edit() {
    const std::string before = text;
    Type(Input::TypedText());
    const ButtonState backspace = Input::Keyboard(Key::Backspace);
    if (backspace.pressed || backspace.repeated) PopLastCharacter(text);
    // The edit is compared as a whole, so a letter typed and erased in the same frame raises
    // nothing.
    if (text != before) onChanged.Raise(text);
}

void TextField::Type(std::string_view typed) {
    while (!typed.empty() && (characterLimit == 0 || CountCharacters(text) < characterLimit)) {
        const std::string_view before = typed;
        const char32_t code = PopFirstCharacter(typed);
        // Without digitsOnly, the control characters below the space, such as tabs and line feeds,
        // are dropped.
        const bool isAllowed = digitsOnly ? code >= '0' && code <= '9' : code >= ' ';
        // What the pop took off the front is the character's own bytes, which are copied without
        // encoding them again.
        if (isAllowed) text += before.substr(0, before.size() - typed.size());
    }
}

}  // namespace orb
