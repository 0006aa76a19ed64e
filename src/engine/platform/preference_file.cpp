/*
 * Turns preferences into JSON text and back, and keeps that text in a file with a copy beside it.
 * `Save` runs `Format`, then `Write`; `Load` runs the text through `Parse` and hands over to
 * `Recover` when that gives nothing. `Parse` takes all of a text or none of it.
 */
#include "engine/platform/preference_file.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace orb {
namespace {

/// JSON whose real numbers are 32-bit, so that 0.1f is written as 0.1.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

std::optional<PreferenceValue> ToValue(const Json& json) {
    using Limits = std::numeric_limits<int>;
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) return json.get<float>();
    if (!json.is_number_integer()) return std::nullopt;
    // A double holds every int exactly and takes signed and unsigned 64-bit numbers alike, so one
    // comparison serves both. 3000000000 is above 2147483647 and gives nothing, where `get<int>`
    // would wrap it.
    const double number = json.get<double>();
    if (number < Limits::min() || number > Limits::max()) return std::nullopt;
    return json.get<int>();
}

std::optional<PreferenceValues> Read(const std::string& path) {
    return PreferenceFile::Parse(ReadFile(path).value_or(""));
}

/// JSON has no form for infinity and NaN. One stray value must not make the whole file unreadable.
bool IsStorable(const PreferenceValue& value) {
    const float* real = std::get_if<float>(&value);
    return !real || std::isfinite(*real);
}

}  // namespace

std::optional<PreferenceValues> PreferenceFile::Parse(std::string_view text) {
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Malformed text parses to a discarded value, which is no object either, so this also catches
    // syntax errors and the empty text that `Read` passes for an unreadable file.
    if (!document.is_object()) return std::nullopt;
    PreferenceValues values;
    for (const auto& [key, json] : document.items()) {
        auto value = ToValue(json);
        if (!value) return std::nullopt;
        values.emplace(key, std::move(*value));
    }
    return values;
}

std::string PreferenceFile::Format(const PreferenceValues& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        if (IsStorable(value)) document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Without `replace`, a text that is not valid UTF-8 would make `dump` throw.
    return document.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

PreferenceValues PreferenceFile::Load() const {
    if (!std::filesystem::exists(path_)) return {};
    auto values = Read(path_);
    return values ? std::move(*values) : Recover();
}

bool PreferenceFile::Save(const PreferenceValues& values) const {
    const auto failure = Write(Format(values));
    if (failure) failure->Report();
    return !failure;
}

// The copy is touched only once the file is written, so a failure there leaves the previous copy
// alone. A failure of the copy itself is dropped: the result speaks for the file.
std::optional<WriteFailure> PreferenceFile::Write(const std::string& text) const {
    if (auto failure = TryWriteFileAtomically(path_, text)) return failure;
    // The copy need not wait for the disk: should the power fail now, the file itself is already safe.
    TryWriteFileAtomically(BackupPath(), text, Durability::Cached);
    return std::nullopt;
}

PreferenceValues PreferenceFile::Recover() const {
    const std::string aside = path_ + ".damaged";
    std::error_code failure;
    std::filesystem::rename(path_, aside, failure);
    const auto backup = Read(BackupPath());
    Log::Warning("{} is damaged and {} set aside as {}; {}", path_, failure ? "could not be" : "was", aside,
                 backup ? "using the last good copy" : "there is no good copy, starting afresh");
    // Comes after the rename, or it would overwrite the damaged file before that was set aside.
    if (backup) Save(*backup);
    return backup.value_or(PreferenceValues{});
}

}  // namespace orb
