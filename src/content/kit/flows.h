#pragma once

#include "content/kit/node.h"
#include "content/kit/theme.h"
#include "engine/ui/scroll_view.h"

/// Holders that place their active children one after another, centred and at the sizes that those have.
namespace orb::kit {

Node Row(Node parent, float spacing = space::kGap);
Node Column(Node parent, float spacing = space::kGap);
/// Gives each child the cell's size, and centres a last row that is not full.
Node Grid(Node parent, int columns, Vector2 cellSize, float spacing = space::kGap);

// These turn a piece, such as a panel, into a row or a column that wraps its content.
Node AsRow(Node node, float spacing = space::kGap, const Padding& padding = Padding::All(space::kMargin));
Node AsColumn(Node node, float spacing = space::kGap, const Padding& padding = Padding::All(space::kMargin));

// These scroll, and fill their parent until they are placed or, in a flow, sized.
Part<ScrollView> ScrollColumn(Node parent, float spacing = space::kGap);
Part<ScrollView> ScrollRow(Node parent, float spacing = space::kGap);
/// With as many columns as fit, unless told.
Part<ScrollView> ScrollGrid(Node parent, Vector2 cellSize, int columns = 0, float spacing = space::kGap);

}  // namespace orb::kit
