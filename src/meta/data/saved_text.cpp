/*
 * Turns records into JSON text and back by walking the lists of `saved_fields.h`. `Write`, `Alike`
 * and `Read` each split a value into record, list or plain value and recurse, so a new field of a
 * supported type needs only its entry there. `Write` and `Alike` must agree on what counts as a
 * difference, because the `GameManager` skips its end-of-frame save when `SavedAlike` says yes.
 */
#include "meta/data/saved_text.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "meta/data/saved_fields.h"

namespace orb {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires {
    saved::FieldsOf<T>();
};
// A string is a range too, and would otherwise be written as an array of characters.
template <class T>
concept List = std::ranges::range<T> && !std::same_as<T, std::string>;

template <Record T, class Visit>
void ForEachField(Visit visit) {
    std::apply([&](const auto&... field) { (visit(field.name, field.member), ...); }, saved::FieldsOf<T>());
}

template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        Json object;
        ForEachField<T>([&](const char* name, auto member) { object[name] = Write(value.*member); });
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        // Naming the type turns what `std::vector<bool>` yields into a real bool before `Write`
        // deduces its `T`.
        for (const typename T::value_type& item : value) array.push_back(Write(item));
        return array;
    } else {
        return value;
    }
}

// Equal when `Write` gives the same text: a field that is not saved is not looked at. A NaN, which is written as
// null, matches any other, and 0 matches -0, which means the same.
template <class T>
bool Alike(const T& a, const T& b) {
    if constexpr (Record<T>) {
        bool alike = true;
        // Once a difference is found, `&&` skips the comparison of the remaining fields.
        ForEachField<T>([&](const char*, auto member) { alike = alike && Alike(a.*member, b.*member); });
        return alike;
    } else if constexpr (List<T>) {
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return Alike(x, y); });
    } else if constexpr (std::floating_point<T>) {
        // Without the second half, a NaN would differ from itself and bring on a write in every
        // frame.
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

template <class T>
bool CanHold(const Json& json) {
    if (Record<T>) return json.is_object();
    if (List<T>) return json.is_array();
    if (std::same_as<T, std::string>) return json.is_string();
    if (std::same_as<T, bool>) return json.is_boolean();
    const bool isNumber = std::same_as<T, int> ? json.is_number_integer() : json.is_number();
    // Keeps the later conversion in range: 3000000000 is refused for an int, and so is 5.0, which
    // is no integer in JSON.
    return isNumber && std::abs(json.get<double>()) <= INT_MAX;
}

template <class T>
void Read(const Json& json, const std::string& path, T& value) {
    if (!CanHold<T>(json)) return Log::Warning("The saved {} is of the wrong type, and was reset", path);
    if constexpr (Record<T>) {
        ForEachField<T>([&](const char* name, auto member) {
            // An absent key is passed over without a warning, so a field can be added without
            // converting saved texts.
            if (json.contains(name)) Read(json[name], path + "." + name, value.*member);
        });
    } else if constexpr (List<T>) {
        // A vector takes the saved length. A `std::array` cannot, so the loop stops at the shorter
        // of the two: of 5 saved points, the first 3 are read.
        if constexpr (requires { value.resize(0); }) value.resize(json.size());
        for (size_t i = 0; i < std::min(value.size(), json.size()); ++i) {
            // Read into a fresh item because a `bool&` cannot bind to a place in a
            // `std::vector<bool>`. An item of the wrong type ends up as the default.
            typename T::value_type item{};
            Read(json[i], path + "." + std::to_string(i), item);
            value[i] = item;
        }
    } else {
        value = json.get<T>();
    }
}

template <Record T>
bool Load(const std::string& key, T& record) {
    if (!Preferences::HasKey(key)) return false;
    const std::string text = Preferences::GetString(key);
    // Without exceptions, broken text gives a discarded value, which is no object either, so one
    // check covers both cases.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        // Copied now because the callers go on to write a new record under `key`. A later damaged
        // text replaces this copy.
        Preferences::SetString(key + ".damaged", text);
        Log::Warning("The saved {0} cannot be read. It is kept as {0}.damaged, and a new one takes its place", key);
        return false;
    }
    record = {};
    Read(json, key, record);
    return true;
}

}  // namespace

std::string ToSavedText(const Data_User& record) {
    return Write(record).dump();
}

std::string ToSavedText(const GameData& record) {
    return Write(record).dump();
}

bool SavedAlike(const Data_User& a, const Data_User& b) {
    return Alike(a, b);
}

bool LoadRecord(const std::string& key, Data_User& record) {
    return Load(key, record);
}

bool LoadRecord(const std::string& key, GameData& record) {
    return Load(key, record);
}

}  // namespace orb
