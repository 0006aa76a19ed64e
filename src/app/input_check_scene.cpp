/*
 * Builds a developer's screen that shows what the input, screen and preferences report, a value to
 * a row. InputCheck gathers drags, back presses and absences as they happen, while each Readout
 * asks its own function for the current text at the end of a frame. The button and the text field
 * give the tester something to act on.
 */
#include "app/input_check_scene.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace orb {
namespace {

// The taps are counted in the preferences, while the other counts live in InputCheck and start at
// zero with each scene.
constexpr const char* kTapsKey = "inputCheckTaps";
constexpr Color kBackdrop{0.09f, 0.13f, 0.25f, 1};
constexpr Color kControl{0.16f, 0.5f, 0.9f, 1};
constexpr Vector2 kRowSize{800, 130};
// Rows are 130 high, so this pitch leaves 30 between them.
constexpr float kRowPitch = 160;
constexpr float kInset = 40;
constexpr float kLetterSize = 60;

/// Rows are counted up from the middle of the screen.
SceneObject& AddRow(SceneObject& canvas, std::string name, int row) {
    SceneObject& object = AddUiChild(canvas, std::move(name));
    // Row 3 sits 480 above the middle and row -4 sits 640 below it.
    RectTransform::Of(object).SetSize(kRowSize).SetAnchoredPosition({0, row * kRowPitch});
    return object;
}

Text& Styled(Text& text) {
    text.style.size = kLetterSize;
    text.color = kWhite;
    return text;
}

Text& AddLabel(SceneObject& row) {
    Text& label = Styled(AddUiChild(row, "Label").Add<Text>());
    label.Transform().Stretch();
    return label;
}

/// A line that keeps itself up to date, and logs each change for whoever cannot see the screen.
class Readout final : public Component {
public:
    Readout(Text& label, std::function<std::string()> read) : label_(label), read_(std::move(read)) {}

    void OnAfterFrame() override {
        const std::string now = read_();
        // exchange stores the new text and hands back the old, so the label is written each frame
        // but a line is logged only when the text differs.
        if (std::exchange(label_->text, now) != now) Log::Info("{}", now);
    }

private:
    Ref<Text> label_;
    std::function<std::string()> read_;
};

class InputCheck final : public Component {
public:
    int backs = 0;
    int absences = 0;
    Vector2 lastDrag;
    DateTime started = Time::Utc();

    void CountTap() { Preferences::SetInt(kTapsKey, Preferences::GetInt(kTapsKey) + 1); }

    // Going away adds 1 and coming back adds 0, so one trip counts once.
    void OnBackground(bool inBackground) override { absences += inBackground; }
    void OnFrame() override {
        backs += Input::Keyboard(Key::Back).pressed;
        const PointerState pointer = Input::Pointer();
        // The press is handled before the release, so a tap that starts and ends within one frame
        // is measured from its own start. A press at (100, 200) released at (130, 180) gives a
        // drag of (30, -20).
        if (pointer.pressed) pressedAt_ = pointer.position;
        if (pointer.released) lastDrag = pointer.position - pressedAt_;
    }

private:
    Vector2 pressedAt_;
};

// The readouts keep a reference to `check`, so it must live as long as they do. It sits on the
// canvas that holds their rows.
void AddReadouts(SceneObject& canvas, const InputCheck& check) {
    const auto add = [&](int row, std::function<std::string()> read) {
        SceneObject& object = AddRow(canvas, "Readout", row);
        object.Add<Readout>(AddLabel(object), std::move(read));
    };
    // Read again each frame, so a change of the surface's size shows up by itself.
    add(3, [] { return fmt::format("Screen: {}x{}", Screen::Width(), Screen::Height()); });
    add(2, [&check] {
        // The cast drops the fraction: 1.9 hours shows as 1.
        return fmt::format("Hours here: {}", static_cast<int>((Time::Utc() - check.started).TotalHours()));
    });
    add(1, [] { return fmt::format("Taps: {}", Preferences::GetInt(kTapsKey)); });
    add(-2, [&check] { return fmt::format("Drag: {:.0f}, {:.0f}", check.lastDrag.x, check.lastDrag.y); });
    add(-3, [&check] { return fmt::format("Back: {}", check.backs); });
    add(-4, [&check] { return fmt::format("Away: {}", check.absences); });
}

void AddControls(SceneObject& canvas, InputCheck& check) {
    // The controls take rows 0 and -1, which the readouts leave free.
    SceneObject& button = AddRow(canvas, "Count", 0);
    button.Add<Image>().color = kControl;
    button.Add<Button>().Bind(check, &InputCheck::CountTap);
    AddLabel(button).text = "Tap me";

    SceneObject& box = AddRow(canvas, "Field", -1);
    box.Add<Image>().color = kControl;
    // Insets of 40 on both sides leave 720 of the row's 800 for the text.
    TextField& field = TextField::AddTo(box, {.left = kInset, .right = kInset});
    Styled(*field.label);
    Styled(*field.placeholder).text = "Type here";
    field.onSubmit.Subscribe(&check, [](const std::string& text) { Log::Info("Entered: {}", text); });
}

}  // namespace

void BuildInputCheckScene() {
    SceneObject& canvas = Scene::Create("Canvas");
    Canvas::AddTo(canvas);
    Image& backdrop = AddUiChild(canvas, "Backdrop").Add<Image>();
    backdrop.color = kBackdrop;
    backdrop.Transform().Stretch();

    // Made before the rows, since both the readouts and the controls are tied to it.
    auto& check = canvas.Add<InputCheck>();
    AddReadouts(canvas, check);
    AddControls(canvas, check);
}

}  // namespace orb
