#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orb {

struct DebugMember;

/// A value as an object describes it for the debug panel's dump.
struct DebugValue {
    enum class Kind { Null, Simple, Object, List, Map };
    using Members = std::function<std::vector<DebugMember>()>;

    Kind kind = Kind::Null;
    std::string typeName{};
    std::string text{};              ///< Of a simple value, as it is shown.
    const void* identity = nullptr;  ///< Of an object.
    /// An object's fields, a list's items or a map's entries. They are asked for late, so an object may contain itself.
    Members members{};

    static DebugValue Text(const std::string& text) { return {Kind::Simple, "string", '"' + text + '"'}; }
    static DebugValue Flag(bool flag) { return {Kind::Simple, "bool", flag ? "True" : "False"}; }
    static DebugValue Object(std::string typeName, const void* identity, Members fields) {
        return {Kind::Object, std::move(typeName), {}, identity, std::move(fields)};
    }
    static DebugValue List(Members items) { return {.kind = Kind::List, .members = std::move(items)}; }
    static DebugValue Map(Members entries) { return {.kind = Kind::Map, .members = std::move(entries)}; }
};

struct DebugMember {
    std::string name;  ///< A field's name or an entry's key; a list's items need none.
    DebugValue value;
};

struct ClassUtility {
    /// One field to a line, indented by tabs. An object is spelled out only the first time that it is met.
    static std::string GetStringDebugData(const DebugValue& target);
};

}  // namespace orb
