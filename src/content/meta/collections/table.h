#pragma once

#include <nlohmann/json.hpp>

#include "content/meta/collections/collections.h"
#include "engine/core/color.h"

namespace orb::collections {

using Row = nlohmann::json;

/// Calls `read` for each row of a table. Whatever is wrong with one is a `FatalError` that names it.
void ReadTable(const std::string& table, const std::function<void(const Row&)>& read);

/// From "#rrggbb".
Color ColorOf(const Row& text);
std::vector<Color> ColorsOf(const Row& list);

/// A table with its rows read as `Look`s, beside the columns that all tables share.
template <class Look>
struct Table {
    Table(const std::string& name, Look (*read)(const Row&)) {
        ReadTable(name, [&](const Row& row) {
            items.push_back({row.at("name"), row.value("price", 0), row.value("event", false)});
            looks.push_back(read(row));
        });
    }

    std::vector<Item> items;
    std::vector<Look> looks;
};

/// The sprite of that name, always the same one. `paint` gives the colour at a point from (0, 0) to (1, 1).
Sprite PaintedIcon(const std::string& name, std::function<Color(Vector2)> paint);

/// How much of a tile with round corners covers that point of an icon.
float TileCover(Vector2 point);

}  // namespace orb::collections
