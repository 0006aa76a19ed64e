/*
 * Reads course files as JSON and hands their fields to visitors, with errors that say where the
 * text is wrong. Parse turns the text into a tree, and Visit wraps an object in a CourseFields,
 * runs the visitor and then refuses any key the visitor did not ask for. The typed readers go
 * through Take, which records the names asked for. Each and Within call Visit again for nested
 * objects, lengthening the place that messages begin with.
 */
#include "content/courses/course_file.h"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/courses/arena/arena_level.h"
#include "content/courses/meta/meta_map.h"
#include "content/courses/practice_course.h"
#include "engine/assets/asset_files.h"
#include "engine/platform/files.h"

namespace orb {
namespace {

using Json = nlohmann::json;

// The parser counts the root as depth 0, its keys and lists as 1, and the objects in those lists
// as 2.
constexpr int kSegmentDepth = 2;
constexpr int kDeepest = 16;

/// Follows the parser, so that it can say in which segment and field the text went wrong.
struct ParserPlace {
    std::string file;
    int segment = 0;
    std::string field;

    void Follow(int depth, Json::parse_event_t event, const Json& parsed) {
        using enum Json::parse_event_t;
        if (depth > kDeepest) Refuse("is nested too deeply");
        if (event == key) field = parsed.get<std::string>();
        // A key of the root starts a new count, so segments are numbered within their own list.
        if (event == key && depth < kSegmentDepth) segment = 0;
        // The field is cleared so that an error before the segment's first key does not name a
        // field of the segment before.
        if (event == object_start && depth == kSegmentDepth) ++segment, field.clear();
    }

    // Gives, for instance, `file: segment 3: field "length": why`; the segment and the field are
    // left out while unknown.
    [[noreturn]] void Refuse(std::string_view why) const {
        throw CourseError(fmt::format("{}: {}{}{}", file, segment > 0 ? fmt::format("segment {}: ", segment) : "",
                                      field.empty() ? "" : fmt::format("field \"{}\": ", field), why));
    }
};

Json Parse(const std::string& file, std::string_view text) {
    ParserPlace place{file};
    try {
        return Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
            place.Follow(depth, event, parsed);
            // True keeps the value in the tree; the callback only watches.
            return true;
        });
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages open with a bracketed error name, which is cut off here.
        place.Refuse(message.substr(message.find("] ") + 2));
    }
}

}  // namespace

void CourseFields::ReadFile(const std::string& file, const Visitor& visit) {
    // A path from the root is used as it is; others are looked up among the assets.
    const auto text = orb::ReadFile(file.starts_with('/') ? file : AssetFiles::Path(file));
    if (!text) throw CourseError(file + ": cannot be read");
    ReadText(file, *text, visit);
}

void CourseFields::ReadText(const std::string& file, std::string_view text, const Visitor& visit) {
    Visit(Parse(file, text), file, visit);
}

// The visitor must ask for every field it allows, even one it will not use this time, or a file
// that has it is refused as unknown.
void CourseFields::Visit(const Json& object, std::string place, const Visitor& visit) {
    if (!object.is_object()) throw CourseError(place + ": must be an object");
    // Only adds the kind to the messages. It does not count as asked for, so the visitor still has
    // to read it.
    if (const auto kind = object.find("kind"); kind != object.end() && kind->is_string()) {
        place += fmt::format(" ({})", kind->get<std::string>());
    }
    CourseFields fields(object, std::move(place));
    visit(fields);
    for (const auto& item : object.items()) {
        if (std::ranges::count(fields.asked_, item.key()) > 0) continue;
        fields.Refuse(item.key(), fmt::format("is unknown; there are {}", fmt::join(fields.asked_, ", ")));
    }
}

void CourseFields::Refuse(std::string_view field, std::string_view why) const {
    throw CourseError(fmt::format("{}: field \"{}\": {}", place_, field, why));
}

// Does not count as asking for the field; one of the readers must still do that.
bool CourseFields::Has(std::string_view field) const {
    return object_.contains(field);
}

// Records the name before looking, so absent optional fields are listed among the known ones too.
// Returns null only for an absent optional field; an explicit JSON null comes back as a value and
// fails the reader's type check.
const Json* CourseFields::Take(std::string_view field, bool isOptional) {
    if (std::ranges::count(asked_, field) == 0) asked_.emplace_back(field);
    if (const auto found = object_.find(field); found != object_.end()) return &*found;
    if (!isOptional) Refuse(field, "is missing");
    return nullptr;
}

// Both limits are allowed: from 1 to 200, 200 passes and 200.5 is refused.
float CourseFields::Checked(std::string_view field, const Json& value, Limits limits) const {
    if (!value.is_number()) Refuse(field, "must be a number, not " + value.dump());
    const auto number = value.get<float>();
    if (number >= limits.min && number <= limits.max) return number;
    Refuse(field, fmt::format("must be from {} to {}, not {}", limits.min, limits.max, value.dump()));
}

// A field without a fallback is required, so `*fallback` is reached only when there is one. The
// fallback itself is not checked against the limits.
float CourseFields::Number(std::string_view field, Limits limits, std::optional<float> fallback) {
    const Json* value = Take(field, fallback.has_value());
    return value ? Checked(field, *value, limits) : *fallback;
}

int CourseFields::Integer(std::string_view field, Limits limits, std::optional<int> fallback) {
    const Json* value = Take(field, fallback.has_value());
    if (!value) return *fallback;
    // Goes by how the number is written: 4 passes and 4.0 does not.
    if (!value->is_number_integer()) Refuse(field, "must be a whole number, not " + value->dump());
    return static_cast<int>(Checked(field, *value, limits));
}

// Always optional, unlike the readers whose fallback may be left out.
bool CourseFields::Flag(std::string_view field, bool fallback) {
    const Json* value = Take(field, true);
    if (value && !value->is_boolean()) Refuse(field, "must be true or false, not " + value->dump());
    return value ? value->get<bool>() : fallback;
}

std::string CourseFields::Text(std::string_view field, std::optional<std::string> fallback) {
    const Json* value = Take(field, fallback.has_value());
    if (value && !value->is_string()) Refuse(field, "must be a text, not " + value->dump());
    return value ? value->get<std::string>() : *fallback;
}

// An absent field and an empty list both give an empty result. The limits hold for each number on
// its own.
std::vector<float> CourseFields::Numbers(std::string_view field, Limits limits) {
    const Json* list = Take(field, true);
    if (!list) return {};
    if (!list->is_array()) Refuse(field, "must be a list of numbers, not " + list->dump());
    std::vector<float> numbers;
    for (const Json& value : *list) numbers.push_back(Checked(field, value, limits));
    return numbers;
}

Vector3 CourseFields::Vector(std::string_view field, Limits limits, std::optional<Vector3> fallback) {
    // Settles whether the field is there before Numbers, which would take an absent one for an
    // empty list. Asking twice is harmless, as Take records a name once.
    if (!Take(field, fallback.has_value())) return *fallback;
    const std::vector<float> numbers = Numbers(field, limits);
    if (numbers.size() != 3) Refuse(field, "must be three numbers");
    return {numbers[0], numbers[1], numbers[2]};
}

// Returns the word's index, so the order of `words` is part of what the caller relies on: with
// "left" and "right", "right" gives 1.
int CourseFields::Choice(std::string_view field, const std::vector<std::string_view>& words,
                         std::optional<int> fallback) {
    if (!Take(field, fallback.has_value())) return *fallback;
    const std::string word = Text(field);
    const auto found = std::ranges::find(words, word);
    if (found != words.end()) return static_cast<int>(found - words.begin());
    Refuse(field, fmt::format("must be one of {}, not \"{}\"", fmt::join(words, ", "), word));
}

// Each object gets its own record of asked fields and a number from 1 in its messages. An absent
// list means no visits.
void CourseFields::Each(std::string_view field, std::string_view label, const Visitor& visit) {
    const Json* list = Take(field, true);
    if (!list) return;
    if (!list->is_array()) Refuse(field, "must be a list");
    int number = 0;
    for (const Json& object : *list) Visit(object, fmt::format("{}: {} {}", place_, label, ++number), visit);
}

// When the field is absent, the visitor is not run at all, so its defaults must be set beforehand.
void CourseFields::Within(std::string_view field, const Visitor& visit) {
    if (const Json* object = Take(field, true)) Visit(*object, fmt::format("{}: {}", place_, field), visit);
}

// Looks at the last folder and the file name only: "maps/arena/one" matches through "arena/one",
// but "arena/maps/one" does not.
bool IsArenaCourse(std::string_view file) {
    const std::filesystem::path path(file);
    return (path.parent_path().filename() / path.filename()).string().find("arena") != std::string::npos;
}

Template CourseTemplate(const std::string& file) {
    // Tested first and against the whole name, extension included, so "arena/practice" is still
    // the practice course.
    if (std::filesystem::path(file).filename() == "practice") return PracticeCourse();
    return IsArenaCourse(file) ? ArenaLevelTemplate(file) : MetaMapTemplate(file);
}

}  // namespace orb
