/*
 * Makes rows, columns and grids that wrap their content, and scrolling versions of them. A shared
 * template puts a layout and a fitter on the same object. For a scrolling list that object is the
 * content inside the view, and the fitter is then switched off across the list, so just the length
 * follows the children.
 */
#include "content/kit/flows.h"

#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"

namespace orb::kit {
namespace {

template <class Layout>
Layout& AddFlow(SceneObject& object, const Padding& padding = {}) {
    auto& fitter = object.Add<ContentFitter>();
    fitter.fitWidth = fitter.fitHeight = true;
    auto& layout = object.Add<Layout>();
    layout.padding = padding;
    return layout;
}

void SetCells(GridLayout& grid, int columns, Vector2 cellSize, float spacing) {
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = Vector2(spacing);
}

Part<ScrollView> Scroller(Node parent, UiAxis axis) {
    const Node view = Box(parent, "List");
    view.Transform().Stretch();
    // The outside is the view and the inside its content, so sizing the result changes the window
    // while children added to it scroll.
    return Part<ScrollView>(Node(view.Object(), ScrollView::AddTo(view.Object(), axis).content->Object()));
}

/// The content grows along the list only. Its padding keeps badges and frames clear of the mask.
template <class Layout>
Layout& AddScrollingFlow(const Part<ScrollView>& list) {
    auto& layout = AddFlow<Layout>(list.Inside(), Padding::All(space::kGap));
    // The fitter exists because `AddFlow` has just added it. A vertical list gives up the fitted
    // width and a horizontal one the fitted height.
    auto& fitter = list.Inside().Require<ContentFitter>();
    (list->axis == kVertical ? fitter.fitWidth : fitter.fitHeight) = false;
    return layout;
}

}  // namespace

Node Row(Node parent, float spacing) {
    return AsRow(Box(parent, "Row"), spacing, {});
}

Node Column(Node parent, float spacing) {
    return AsColumn(Box(parent, "Column"), spacing, {});
}

Node Grid(Node parent, int columns, Vector2 cellSize, float spacing) {
    const Node node = Box(parent, "Grid");
    auto& grid = AddFlow<GridLayout>(node.Object());
    SetCells(grid, columns, cellSize, spacing);
    // Set here and not in `SetCells`, so scrolling grids keep the layout's default for their last
    // row.
    grid.alignLastRow = true;
    return node;
}

Node AsRow(Node node, float spacing, const Padding& padding) {
    // The flow goes on the inside, so a piece with a frame of its own arranges what is within that
    // frame.
    AddFlow<RowLayout>(node.Inside(), padding).spacing = spacing;
    return node;
}

Node AsColumn(Node node, float spacing, const Padding& padding) {
    AddFlow<ColumnLayout>(node.Inside(), padding).spacing = spacing;
    return node;
}

Part<ScrollView> ScrollColumn(Node parent, float spacing) {
    const auto list = Scroller(parent, kVertical);
    AddScrollingFlow<ColumnLayout>(list).spacing = spacing;
    return list;
}

Part<ScrollView> ScrollRow(Node parent, float spacing) {
    const auto list = Scroller(parent, kHorizontal);
    AddScrollingFlow<RowLayout>(list).spacing = spacing;
    return list;
}

Part<ScrollView> ScrollGrid(Node parent, Vector2 cellSize, int columns, float spacing) {
    const auto list = Scroller(parent, kVertical);
    // The width is not fitted to the cells, which is what lets a count of 0 mean as many columns
    // as fit.
    SetCells(AddScrollingFlow<GridLayout>(list), columns, cellSize, spacing);
    return list;
}

}  // namespace orb::kit
