/*
 * Builds the scrolling level menu: a backdrop, a horizontal scroll view, and four layers that are
 * linked to the view's content. Pages can thus spread their parts over the layers, and the last
 * one lies in front.
 */
#include "content/arena/shell/templates.h"
#include "content/kit/kit.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/level_select/scroll_rect_controller.h"
#include "ui/user_interface.h"

namespace orb {

using namespace kit;

namespace {

// Takes over the anchors and the pivot of the content, so that one and the same anchored position
// means the same place in both.
RectTransform& AddLayer(Node view, std::string name, RectTransform& content) {
    const Node layer = Box(view, std::move(name));
    layer.Add<ScrollLayer>().scrollContent = content;
    layer.Add<CanvasGroup>();
    return layer.Transform().SetAnchors(content.AnchorMin(), content.AnchorMax()).SetPivot(content.Pivot());
}

}  // namespace

void BuildLevelSelect(UserInterface& ui, Node layer) {
    ui.background = Backdrop(layer);
    const Node root = Group(layer, "LevelSelect");
    auto& scroll = root.Add<ScrollLevels>();
    ui.scrollLevels = scroll;

    // The layers are under the view, so that a drag which starts on a button scrolls too.
    const Node view = Group(root, "Scroll");
    view.Add<HitArea>();
    RectTransform& content = *ScrollView::AddTo(view.Object(), kHorizontal).content;
    scroll.scrollController = view.Add<ScrollRectController>();
    for (const char* name : {"Backgrounds", "Icons", "Labels", "Buttons"})
        scroll.layers.push_back(AddLayer(view, name, content));

    // The stars go on the layer added last, the one for the buttons, and so in front of the
    // others. The loop over the names must have run before back() is used.
    for (int i = 0; i < EconomySettings::maxPointsForLevel; ++i) {
        scroll.imagesAniLevelPoints.push_back(Icon(scroll.layers.back()->Object(), icon::kStar, kPointSize).Hidden());
    }
}

}  // namespace orb
