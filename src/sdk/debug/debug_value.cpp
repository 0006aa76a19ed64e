/*
 * Turns a described value into indented text by walking it depth first. Write handles a value
 * standing alone, WriteField one with a label, and WriteCollection lists and maps; they call one
 * another, sharing the text and the set of objects already met.
 */
#include "sdk/debug/debug_value.h"

#include <set>

#include <fmt/core.h>

namespace orb {
namespace {

using Kind = DebugValue::Kind;

bool FitsOneLine(const DebugValue& value) {
    return value.kind == Kind::Null || value.kind == Kind::Simple;
}

std::string Formatted(const DebugValue& value) {
    return value.kind == Kind::Null ? "null" : value.text;
}

// A description that throws becomes a single placeholder member, so the rest of the dump is still
// written.
std::vector<DebugMember> MembersOf(const DebugValue& value) {
    try {
        return value.members();
    } catch (const std::exception&) {
        return {{value.typeName, {Kind::Simple, {}, "<unreadable>"}}};
    }
}

class Dump {
public:
    std::string text;

    void Write(const DebugValue& value, int depth) {
        if (FitsOneLine(value)) return Line(depth, value.typeName + ": " + Formatted(value));
        if (value.kind != Kind::Object) return WriteCollection("", value, depth);
        // Entries are never removed, so an object merely shared by two fields gets this mark the
        // second time too. Only objects are remembered, so a cycle is cut at an object on it.
        if (!visited.emplace(value.identity, value.typeName).second) {
            return Line(depth, value.typeName + ": <circular-reference>");
        }
        for (const DebugMember& field : MembersOf(value)) WriteField(field.name + ": ", field.value, depth);
    }

private:
    void Line(int depth, const std::string& line) { text += std::string(depth, '\t') + line + '\n'; }

    void WriteField(const std::string& label, const DebugValue& value, int depth) {
        if (FitsOneLine(value)) return Line(depth, label + Formatted(value));
        if (value.kind != Kind::Object) return WriteCollection(label, value, depth);
        // Write gives an object's fields without a heading, hence the type is written here and the
        // fields one tab deeper.
        Line(depth, label + value.typeName);
        Write(value, depth + 1);
    }

    // A list holding the text a gives "[", then a tab and [0]: "a", then "]". An item that needs
    // more lines leaves its label alone on the line and starts two tabs in.
    void WriteCollection(const std::string& label, const DebugValue& collection, int depth) {
        const bool isMap = collection.kind == Kind::Map;
        Line(depth, label + (isMap ? "{" : "["));
        int index = 0;
        for (const auto& [key, item] : MembersOf(collection)) {
            if (isMap) Line(depth + 1, "key: " + DebugValue::Text(key).text);
            const std::string itemLabel = isMap ? "value: " : fmt::format("[{}]: ", index++);
            Line(depth + 1, itemLabel + (FitsOneLine(item) ? Formatted(item) : ""));
            if (!FitsOneLine(item)) Write(item, depth + 2);
        }
        Line(depth, isMap ? "}" : "]");
    }

    /// With the type, since an object shares its address with its first field.
    std::set<std::pair<const void*, std::string>> visited;
};

}  // namespace

std::string ClassUtility::GetStringDebugData(const DebugValue& target) {
    if (target.kind == Kind::Null) return "null";
    Dump dump;
    dump.Write(target, 0);
    // For an object without fields the text is empty: the search gives npos, adding 1 wraps it to
    // 0, and the result is empty.
    return dump.text.substr(0, dump.text.find_last_not_of("\r\n") + 1);
}

}  // namespace orb
