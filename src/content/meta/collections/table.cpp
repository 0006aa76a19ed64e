/*
 * Reads the collections' JSON rows and colours, and makes the rounded icons they share. An error
 * thrown while a row is read travels up to `ReadTable`, which adds the file and the row.
 */
#include "content/meta/collections/table.h"

#include <glm/common.hpp>

#include "content/meta/collections/paint.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/assets.h"
#include "engine/core/fatal_error.h"
#include "engine/render/bitmap.h"
#include "foundation/utils/colors.h"

namespace orb::collections {

void ReadTable(const std::string& table, const std::function<void(const Row&)>& read) {
    const std::string file = "tables/" + table + ".json";
    // Counts the rows already read, so the first is row 0. A file that can't be read or parsed is
    // reported as row 0 too.
    int number = 0;
    try {
        for (const Row& row : Row::parse(AssetFiles::Read(file))) {
            read(row);
            ++number;
        }
    } catch (const std::exception& error) {
        throw FatalError{file + ", row " + std::to_string(number) + ": " + error.what()};
    }
}

Color ColorOf(const Row& text) {
    // Drops the leading "#"; an empty text makes `substr` throw.
    return ToColor(Utils::HexToColor(text.get<std::string>().substr(1)));
}

std::vector<Color> ColorsOf(const Row& list) {
    std::vector<Color> colors;
    for (const Row& text : list) colors.push_back(ColorOf(text));
    if (colors.empty()) throw std::invalid_argument("it has no colours");
    return colors;
}

Sprite PaintedIcon(const std::string& name, std::function<Color(Vector2)> paint) {
    constexpr Vector2 kIconSize{200, 200};
    return *Assets::Shared<Sprite>("Icons/" + name, [paint = std::move(paint), kIconSize] {
        const auto painter = [paint](int width, int height) { return Bitmap::Generate(width, height, paint); };
        return std::make_shared<Sprite>(Sprite::FromPainter(kIconSize, painter));
    });
}

float TileCover(Vector2 point) {
    constexpr float kCorner = 0.16f;
    // Distance from an inner square of half side 0.33. At (0.95, 0.95) it is 0.17, outside the
    // corner's 0.16; at (0.95, 0.5) it is 0.12, inside.
    const Vector2 beyond = glm::max(glm::abs(point - 0.5f) - (0.49f - kCorner), 0.0f);
    return Below(length(beyond), kCorner, 0.008f);
}

}  // namespace orb::collections
