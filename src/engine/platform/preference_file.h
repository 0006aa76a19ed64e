#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/files.h"

namespace orb {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The preferences on disk: one flat JSON object, with the last good copy beside it.
class PreferenceFile {
public:
    explicit PreferenceFile(std::string path) : path_(std::move(path)) {}

    /// No file means a first launch. A damaged one is set aside and replaced by the last good copy.
    PreferenceValues Load() const;
    bool Save(const PreferenceValues& values) const;
    /// Writes a store as `Format` gave it. It logs nothing, so that any thread may call it.
    std::optional<WriteFailure> Write(const std::string& text) const;

    /// Nothing unless `text` is a store whose every value is an integer, a finite float or a text.
    static std::optional<PreferenceValues> Parse(std::string_view text);
    /// The store as it is written; a value that JSON cannot hold is left out.
    static std::string Format(const PreferenceValues& values);

private:
    PreferenceValues Recover() const;
    std::string BackupPath() const { return path_ + ".bak"; }

    std::string path_;
};

}  // namespace orb
