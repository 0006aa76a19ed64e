#pragma once

#include <map>
#include <string>
#include <variant>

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

private:
    PreferenceValues Recover() const;
    std::string BackupPath() const { return path_ + ".bak"; }

    std::string path_;
};

}  // namespace orb
