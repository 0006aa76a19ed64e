#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/rich_text.h"

namespace orb {
namespace {

// The typeface's boldest cut is too light for a game, so every stroke is thickened with a round pen.
constexpr float kRegularWeight = 0.013f;
constexpr float kBoldWeight = 0.03f;
constexpr float kLineHeight = 1.1f;
/// Keeps rounding from wrapping a text in a rect that was made to its measure.
constexpr float kSlack = 0.05f;

/// A character with its room on the line, at the style's full size.
struct Cell : StyledCharacter {
    Glyph glyph;
    float weight = 0;
    float kerning = 0;  ///< Against the character before it.
    float width = 0;
};

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0;    ///< Of its largest character.
    float middle = 0;  ///< Down from the top of the first line.
};

struct Paragraphs {
    std::vector<Line> lines;
    Vector2 extent;
    bool cutsWord = false;

    bool Fits(Vector2 box) const { return !cutsWord && extent.x <= box.x + kSlack && extent.y <= box.y + kSlack; }
};

std::vector<Cell> MeasureCells(std::string_view text, const TextStyle& style) {
    Font& font = Font::Get();
    const auto isEven = [&](char32_t code) { return style.evenDigits && code >= '0' && code <= '9'; };
    std::vector<Cell> cells;
    for (const StyledCharacter& character : ParseRichText(text, style)) {
        Cell cell{character, font.Find(character.code), character.bold ? kBoldWeight : kRegularWeight};
        const float advance = isEven(cell.code) ? font.DigitWidth() : cell.glyph.advance;
        cell.width = (advance + 1.5f * cell.weight + style.letterSpacing) * cell.size;
        if (!cells.empty() && !isEven(cell.code) && !isEven(cells.back().code)) {
            cell.kerning = font.Kerning(cells.back().code, cell.code) * cell.size;
        }
        cells.push_back(cell);
    }
    return cells;
}

/// Sets measured characters in lines.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style) : style_(style), cells_(MeasureCells(text, style)) {}

    Paragraphs Break(float width) const {
        Paragraphs result;
        for (size_t begin = 0; begin <= cells_.size();) {
            const size_t end = FindLineEnd(begin, style_.wrap ? width + kSlack : kUnbounded);
            AddLine(result, begin, end);
            const bool endsAtGap = end == cells_.size() || cells_[end].code == ' ' || cells_[end].code == '\n';
            result.cutsWord |= !endsAtGap && cells_[end - 1].code != '-';
            begin = endsAtGap ? end + 1 : end;
        }
        return result;
    }

    /// The largest size that fits, in whole units; else the smallest allowed.
    float FitSize(Vector2 box) const {
        const auto fits = [&](float size) { return Break(box.x * style_.size / size).Fits(box * style_.size / size); };
        if (style_.minSize <= 0 || style_.minSize >= style_.size || fits(style_.size)) return style_.size;
        float good = style_.minSize;
        for (float bad = style_.size; bad - good > 1;) {
            const float middle = std::max(std::floor((good + bad) / 2), good + 0.5f);
            (fits(middle) ? good : bad) = middle;
        }
        return good;
    }

    TextLayout Set(Vector2 box) const {
        TextLayout layout{.fontSize = FitSize(box)};
        const float scale = layout.fontSize / style_.size;
        const Paragraphs paragraphs = Break(box.x / scale);
        layout.extent = paragraphs.extent * scale;
        layout.lineCount = static_cast<int>(paragraphs.lines.size());
        layout.fits = cells_.empty() || paragraphs.Fits(box / scale);

        const Vector2 align = PointOf(style_.alignment);
        const float top = (box.y - layout.extent.y) * align.y + layout.extent.y;
        for (const Line& line : paragraphs.lines) {
            const Vector2 start((box.x - line.width * scale) * align.x, top - line.middle * scale);
            PlaceLine(line, start, scale, layout.glyphs);
            layout.end = start + Vector2(line.width * scale, 0);
        }
        return layout;
    }

private:
    float Step(size_t index, size_t lineBegin) const {
        return cells_[index].width + (index > lineBegin ? cells_[index].kerning : 0);
    }

    /// A line ends at a line feed, else at the last space or hyphen that fits, else inside an overlong word.
    size_t FindLineEnd(size_t begin, float width) const {
        size_t lastBreak = begin;
        float used = 0;
        for (size_t i = begin; i < cells_.size(); ++i) {
            if (cells_[i].code == '\n') return i;
            if (cells_[i].code == ' ' || (i > begin + 1 && cells_[i - 1].code == '-')) lastBreak = i;
            used += Step(i, begin);
            if (used > width && i > begin && cells_[i].code != ' ') return lastBreak > begin ? lastBreak : i;
        }
        return cells_.size();
    }

    void AddLine(Paragraphs& paragraphs, size_t begin, size_t end) const {
        Line line{begin, end, 0, begin == end ? style_.size : 0};
        for (size_t i = begin; i < end; ++i) {
            line.width += Step(i, begin);
            line.size = std::max(line.size, cells_[i].size);
        }
        const float height = line.size * kLineHeight;
        const float gap = paragraphs.lines.empty() ? 0 : height * (style_.lineSpacing - 1);
        line.middle = paragraphs.extent.y + gap + height / 2;
        paragraphs.extent = {std::max(paragraphs.extent.x, line.width), line.middle + height / 2};
        paragraphs.lines.push_back(line);
    }

    /// Capitals are centred on the line's middle, which is what makes a label look centred on its button.
    void PlaceLine(const Line& line, Vector2 start, float scale, std::vector<PlacedGlyph>& glyphs) const {
        const float baseline = -Font::Get().CapHeight() * line.size / 2;
        float right = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Cell& cell = cells_[i];
            right += Step(i, line.begin);
            if (cell.code == ' ') continue;
            const Vector2 pen(right - (cell.width + cell.glyph.advance * cell.size) / 2, baseline);
            glyphs.push_back({cell.glyph, start + pen * scale, cell.size * scale, cell.weight, cell.color});
        }
    }

    const TextStyle& style_;
    std::vector<Cell> cells_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vector2 box) {
    return style.size > 0 ? Typesetter(text, style).Set(box) : TextLayout{};
}

}  // namespace orb
