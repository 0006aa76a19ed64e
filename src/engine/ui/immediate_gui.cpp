/*
 * Gives immediate-style calls real buttons, images and texts from a pool. The nth call since the
 * last draw gets the nth control, which Show sets up anew for it. Before a draw, OnBeforeDraw
 * hides the controls that were not asked for and starts the count again. A click is stored on its
 * control in between, for the next matching call to return.
 */
#include "engine/ui/immediate_gui.h"

#include <limits>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orb {
namespace {

constexpr Color kButtonColor = Color::Hex(0x1d2440, 0.85f);
constexpr TextStyle kStyle{.size = 16, .minSize = 8, .wrap = false};
constexpr TextOutline kOutline{.width = 0.08f};

/// Serves each call with an ordinary control from a pool, and hides those that a frame did not ask for.
class ControlPool final : public System {
public:
    /// Returns whether the control was clicked.
    bool Show(const GuiBox& box, std::string_view text, Alignment alignment, bool isButton) {
        // Checked on each call, so that the pool is built anew when there is no root.
        if (!root_) MakeRoot();
        if (used_ == controls_.size()) controls_.push_back(MakeControl(used_));
        Control& control = controls_[used_++];
        control.button->Object().SetActive(true).name = text;
        // Canvas y grows upwards, so a box 30 down from the top is placed at -30.
        control.button->Transform().Place(Alignment::TopLeft, {box.x, -box.y}, {box.width, box.height});
        // A label uses the same kind of control with its button and face off, so one slot can
        // serve either from frame to frame.
        control.button->SetEnabled(isButton);
        control.face->SetEnabled(isButton);
        control.label->text = text;
        control.label->style.alignment = alignment;
        return control.clicked;
    }

    void OnBeforeDraw() override {
        for (size_t i = 0; root_ && i < controls_.size(); ++i) {
            controls_[i].button->Object().SetActive(i < used_);
            // A click lasts until the next draw, whether or not a call picked it up.
            controls_[i].clicked = false;
        }
        used_ = 0;
    }

private:
    struct Control {
        Ref<Button> button;
        Ref<Image> face;
        Ref<Text> label;
        bool clicked = false;
    };

    void MakeRoot() {
        root_ = Scene::Create("ImmediateGui");
        Canvas::AddTo(*root_, {.fit = CanvasFit::Pixels, .sortingOrder = std::numeric_limits<short>::max()});
        // The old controls belonged to the old root, so they must not be used again.
        controls_.clear();
        used_ = 0;
    }

    Control MakeControl(size_t index) {
        SceneObject& object = AddUiChild(*root_, "");
        const Control control{object.Add<Button>(), object.Add<Image>(), object.Add<Text>()};
        // Holds the index and not the control's address, since controls_ moves its elements as it
        // grows. The index is right because a control is made just when used_ equals the pool's
        // size.
        control.button->Bind(*this, [this, index] { controls_[index].clicked = true; });
        control.face->color = kButtonColor;
        control.label->style = kStyle;
        control.label->outline = kOutline;
        return control;
    }

    Ref<SceneObject> root_;
    std::vector<Control> controls_;
    size_t used_ = 0;
};

}  // namespace

void ImmediateGui::Label(const GuiBox& box, std::string_view text, Alignment alignment) {
    Engine::Get<ControlPool>().Show(box, text, alignment, false);
}

bool ImmediateGui::Button(const GuiBox& box, std::string_view text) {
    return Engine::Get<ControlPool>().Show(box, text, Alignment::Center, true);
}

}  // namespace orb
