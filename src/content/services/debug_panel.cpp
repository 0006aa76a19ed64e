/*
 * Builds the SDK debugger: a scrolling page with a grid of service checks and a list of
 * categories, and a dialog for long values. The panel is given templates, not finished rows, and
 * `CanvasSdkDebugger` and `DebuggerCategoryGroup` hold the grids those are meant for. A builder
 * must therefore fill in every reference its element needs. Sizes travel upwards: cells ask for a
 * size, flows and columns arrange them, and the scroll list follows the height of its content.
 */
#include "content/services/debug_panel.h"

#include "content/services/service_canvas.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/modal_screen.h"
#include "sdk/debug/canvas_sdk_debugger.h"
#include "sdk/debug/flow_layout_group.h"
#include "sdk/debug/panel_elements.h"

namespace orb {
namespace {

using namespace kit;

constexpr Type kPlain{36, kWhite, false};
constexpr Type kFaint{30, tone::kQuiet.light, false};
constexpr float kCellWidth = 470;

/// Makes it ask its flow for that size, and for a share of what its row has left.
Node AsCell(Node node, float width, float height) {
    auto& element = node.Add<LayoutElement>();
    // Equal shares mean that cells in a row grow alike: two cells of 470 in a row with 100 to
    // spare would each get 50 more.
    element.width = {.preferred = width, .flexible = 1};
    element.height = {.preferred = height};
    return node;
}

void BuildPlateCell(Node cell, float width, float height) {
    Plate(AsCell(cell, width, height), tone::kNight.ink).Fill();
}

/// A column whose children span it, and are as high as they ask.
void Stack(ColumnLayout& column) {
    column.childWidth = ChildSize::Expand;
    column.childHeight = ChildSize::Preferred;
    column.childAlignment = Top;
}

// For a node without a layout of its own. A scroll list already has one, which is why `Stack` is
// applied to that directly.
Node AsStack(Node node) {
    auto& column = node.Add<ColumnLayout>();
    column.spacing = space::kGap;
    Stack(column);
    return node;
}

Part<Text> Heading(Node section, std::string text) {
    // The width of 0 is only what it asks for; the column stretches it to full width. The text
    // sits at the bottom of the row, so the spare height parts it from the section above.
    const Node row = AsCell(Box(section, "Heading"), 0, 70);
    return Caption(row, std::move(text), type::kLabel.Colored(color::kGold))
        .Fill({.left = space::kTight})
        .Aligned(BottomLeft);
}

Node Flow(Node section) {
    const Node node = Box(section, "Flow");
    auto& flow = node.Add<FlowLayoutGroup>();
    flow.Spacing = space::kTight;
    flow.ChildForceExpandWidth = true;
    flow.childAlignment = TopLeft;
    return node;
}

void BuildValidatorRow(SceneObject& row) {
    // Asks for the width of two field cells, so that a name and its status have room on one line.
    BuildPlateCell(row, 2 * kCellWidth, 72);
    auto& element = row.Add<ValidatorElement>();
    // The name stops 190 short of the right edge. The status may use the whole row but is aligned
    // right with a margin of 28, so up to 162 of it fits without touching the name.
    element.txtName = Caption(row, "", kPlain).Fill({28, 190, 0, 0}).Aligned(Left);
    element.txtStatus = Caption(row, "", kPlain).Fill({0, 28, 0, 0}).Aligned(Right);
}

void BuildField(SceneObject& cell) {
    BuildPlateCell(cell, kCellWidth, 116);
    auto& field = cell.Add<DebuggerElementField>();
    // The title takes 12 to 54 of the cell's 116 and the value takes 54 to 104. Both sets of
    // insets depend on that height and must change with it.
    field.title = Caption(cell, "", kFaint).Fill({28, 20, 12, 62}).Aligned(Left);
    field.value = Caption(cell, "", kPlain).Fill({28, 20, 54, 12}).Aligned(Left);
}

void BuildButton(SceneObject& cell) {
    AsCell(cell, kCellWidth, 104);
    Tappable(cell);
    Picture(cell, skin::Panel(tone::kBlue)).Fill();
    Caption(cell, "", type::kSmall, tone::kBlue.ink).Fill({26, 26, 8, 22});
}

void BuildCategory(SceneObject& section) {
    auto& group = AsStack(section).Add<DebuggerCategoryGroup>();
    // The column keeps the order in which its children are made, so the heading has to come before
    // the flow.
    group.txtCategoryName = Heading(section, "");
    group.grid = Flow(section);
    group.debuggerElementField = {"Field", BuildField};
    group.btnTemplate = {"Button", BuildButton};
}

void BuildDialog(Node canvas, CanvasSdkDebugger& panel) {
    const PopupView popup = Popup(canvas, "StringInfo", "Value", {.width = IsLandscape() ? 1500.0f : 980.0f}).Hidden();
    popup.CloseButton("CloseInfo").Bind(panel, &CanvasSdkDebugger::Back);
    // The width is read from the finished card, so the plate follows either popup width with the
    // same margin at both sides.
    const auto page = Plate(popup, tone::kNight.ink).Size(popup.card.Transform().Size().x - 2 * space::kWide, 760);
    const auto list = ScrollColumn(page);
    Stack(list.Inside().Require<ColumnLayout>());
    // The text is a direct child of the list, and the column gives it the height it asks for. That
    // is what lets a long value scroll instead of being cut off.
    const Part<Text> message(Box(list, "Message"));
    SetType(message.Add<Text>(), kPlain.Sized(32));

    auto& dialog = popup.Add<DialogStringInfo>();
    dialog.txtTitle = popup.title;
    dialog.txtMessage = message.Aligned(TopLeft);
    panel.dialogStringInfo = dialog;
}

void BuildPanel(SceneObject& root) {
    const Node canvas = ServiceCanvas(root, service_order::kDebugPanel);
    auto& panel = root.Add<CanvasSdkDebugger>();
    // The back action, the page's back button and the dialog's close button all call `Back`, so
    // that method has to tell an open dialog from the bare page.
    root.Add<ModalScreen>(ModalScreen::GameTime::Runs).onBack.Subscribe(&panel, &CanvasSdkDebugger::Back);
    panel.elementTemplate = {"Validator", BuildValidatorRow};
    panel.debuggerElementTemplate = {"Category", BuildCategory};

    const PageView page = Page(canvas, "Page", "SDK debugger", tone::kNight);
    page.back.Bind(panel, &CanvasSdkDebugger::Back);
    const auto list = ScrollColumn(page);
    Stack(list.Inside().Require<ColumnLayout>());
    Heading(list, "Services");
    panel.validationGrid = Flow(list);
    panel.categoryGrid = AsStack(Box(list, "Categories"));
    // Comes after the page on the same canvas, so that the dialog lies over it.
    BuildDialog(canvas, panel);
}

}  // namespace

// Hands out a name and a builder; no object is made until the template is instantiated.
Template DebugPanelTemplate() {
    return {"CanvasSdkDebugger", BuildPanel};
}

}  // namespace orb
