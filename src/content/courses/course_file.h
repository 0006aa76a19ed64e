#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/template.h"

namespace orb {

/// What is wrong with a course file, and where:
/// `courses/meta/007.json: segment 3 (bend): field "radius": must be from 4 to 200, not -5`.
class CourseError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The values that a number may have, both ends included.
struct Limits {
    float min = 0;
    float max = 0;
};

/// One object of a course file: the file itself, a segment, or something on a segment.
///
/// Every getter throws a `CourseError` for a wrong type or value, and for a missing field unless it is given a
/// fallback. A field that nobody has asked for by the time that the object has been visited is refused as unknown.
class CourseFields {
public:
    using Visitor = std::function<void(CourseFields&)>;

    /// Visits the top of a file, named by its asset name ("courses/meta/001.json") or by an absolute path.
    static void ReadFile(const std::string& file, const Visitor& visit);
    /// The same for a file's content. `file` only names it in errors.
    static void ReadText(const std::string& file, std::string_view text, const Visitor& visit);

    bool Has(std::string_view field) const;

    float Number(std::string_view field, Limits limits, std::optional<float> fallback = {});
    int Integer(std::string_view field, Limits limits, std::optional<int> fallback = {});
    bool Flag(std::string_view field, bool fallback = false);
    std::string Text(std::string_view field, std::optional<std::string> fallback = {});
    /// A list of numbers; empty when the field is missing.
    std::vector<float> Numbers(std::string_view field, Limits limits);
    /// `[x, y, z]`.
    Vector3 Vector(std::string_view field, Limits limits, std::optional<Vector3> fallback = {});
    /// Which of `words` the field holds, as an index.
    int Choice(std::string_view field, const std::vector<std::string_view>& words, std::optional<int> fallback = {});

    /// The row of `table` whose `name` the field "kind" holds.
    template <class Table>
    const auto& Kind(const Table& table) {
        std::vector<std::string_view> names;
        for (const auto& row : table) names.push_back(row.name);
        return table[Choice("kind", names)];
    }

    /// Visits each object of a list, if the field is there. Errors count them from 1, as "`label` 3".
    void Each(std::string_view field, std::string_view label, const Visitor& visit);
    /// Visits the object in a field, if it is there.
    void Within(std::string_view field, const Visitor& visit);

    /// For what the limits cannot say, such as two fields that do not go together.
    [[noreturn]] void Refuse(std::string_view field, std::string_view why) const;

private:
    CourseFields(const nlohmann::json& object, std::string place) : object_(object), place_(std::move(place)) {}

    static void Visit(const nlohmann::json& object, std::string place, const Visitor& visit);
    /// Null when an optional field is missing.
    const nlohmann::json* Take(std::string_view field, bool isOptional);
    float Checked(std::string_view field, const nlohmann::json& value, Limits limits) const;

    const nlohmann::json& object_;
    std::string place_;
    std::vector<std::string> asked_;
};

/// An arena level has "arena" in its name or in that of its folder; any other course file is a ready-made map.
bool IsArenaCourse(std::string_view file);

/// The course that a file of either kind describes. "practice" is the practice course.
Template CourseTemplate(const std::string& file);

}  // namespace orb
