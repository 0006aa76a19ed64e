/*
 * Builds switches, tabs, text boxes and settings rows from smaller pieces. A switch keeps no
 * state: a component asks a callback after each frame and shows the matching skin and word. The
 * tabs of a row share one bar component, which holds a light per button. A tap lights its tab and
 * then raises the bar's event, while a direct call to the selection raises nothing.
 */
#include "content/kit/controls.h"

#include "content/kit/skins.h"
#include "engine/ui/layout/line_layout.h"

namespace orb::kit {
namespace {

class SwitchDisplay final : public Component {
public:
    std::function<bool()> isOn;
    Ref<SceneObject> onWord;
    Ref<SceneObject> offWord;

    void OnAfterFrame() override {
        // Asked anew each frame, so the switch also follows a setting that was changed elsewhere.
        const bool on = isOn();
        Object().Require<Image>().sprite = on ? onSkin : offSkin;
        onWord->SetActive(on);
        offWord->SetActive(!on);
    }

private:
    Sprite onSkin = skin::Switch(true);
    Sprite offSkin = skin::Switch(false);
};

TextButtonView AddTab(Node row, TabBar& bar, const Tab& tab) {
    // The light is pushed further down, so the count up to here is this tab's index: 0 for the
    // first, 1 for the second.
    const int index = static_cast<int>(bar.lights.size());
    const auto button = TextButton(row, tab.text, tone::kNight);
    if (tab.icon) button.WithIcon(tab.icon);
    SetType(*button.label, type::kHeading.Sized(56));
    // Takes the length of the text out of the preferred width, so that the expanding row can share
    // its width evenly.
    button.Add<LayoutElement>().width = {.preferred = 0};
    const auto light = Picture(button, skin::Button(tone::kGold)).Named("Light").Fill();
    light.Object().SetSiblingIndex(0);
    bar.lights.push_back(light);
    return button.Bind(bar, [&bar, index] {
        // Selecting comes first, so listeners find the bar already showing the new tab.
        bar.Select(index);
        bar.onChosen.Raise(index);
    });
}

}  // namespace

ToggleView ToggleView::Showing(std::function<bool()> isOn) const {
    auto& display = Add<SwitchDisplay>();
    display.isOn = std::move(isOn);
    display.onWord = on;
    display.offWord = off;
    return *this;
}

ToggleView Toggle(Node parent, std::string name) {
    const auto base = Picture(parent, skin::Switch(true)).Named(std::move(name));
    const Node face = Face(base, base->sprite.Size().y);
    // The words mirror each other on the 220 wide switch: ON spans 22 to 112 and OFF 108 to 198.
    return {{Tappable(base)},
            Caption(face, "ON", type::kSmall, tone::kGreen.ink).Fill({22, 108, 0, 0}),
            Caption(face, "OFF", type::kSmall, tone::kQuiet.ink).Fill({108, 22, 0, 0}).Hidden()};
}

void TabBar::Select(int index) {
    // An index outside the list, such as -1, puts out all the lights.
    for (int i = 0; i < std::ssize(lights); ++i) lights[i]->SetActive(i == index);
}

TabsView Tabs(Node parent, const std::vector<Tab>& tabs) {
    const Node row = Box(parent, "Tabs").Size(960, 140);
    auto& layout = row.Add<RowLayout>();
    layout.spacing = space::kTight;
    layout.childWidth = layout.childHeight = ChildSize::Expand;
    TabsView view{{row}, row.Add<TabBar>()};
    for (const Tab& tab : tabs) view.buttons.push_back(AddTab(row, *view.bar, tab));
    // Has to follow the loop, as it reaches just the lights that exist by then.
    view.bar->Select(0);
    return view;
}

Part<TextField> TextBox(Node parent, std::string name, std::string placeholder) {
    constexpr Tone kPaper{kWhite, kWhite, tone::kQuiet.light, tone::kQuiet.ink};
    const auto box = Picture(parent, skin::Groove(kPaper)).Named(std::move(name)).Size(700, 112);
    auto& field = TextField::AddTo(box.Object(), Padding::Symmetric(space::kMargin, space::kTight));
    SetType(*field.label, type::kBody);
    SetType(*field.placeholder, type::kBody.Colored(tone::kQuiet.base));
    field.label->style.minSize = 0;
    field.placeholder->text = std::move(placeholder);
    return Part<TextField>(box);
}

Node SettingRow(Node parent, const Sprite& sprite, std::string text) {
    const auto plate = Plate(parent, color::kRecess).Named("Setting").Size(740, 144);
    const Node row = Group(plate, "Row").Fill(Padding::Symmetric(space::kGap, 0));
    Icon(row, sprite, 96).At(Left);
    // The 120 on the left clears the icon of 96, and the 230 on the right clears a switch of 220.
    Caption(row, std::move(text), type::kBody.Sized(50)).Fill({120, 230, 0, 0}).Aligned(Left);
    // Size and place apply to the plate, while children added later go into the padded row.
    return {plate.Object(), row.Object()};
}

}  // namespace orb::kit
