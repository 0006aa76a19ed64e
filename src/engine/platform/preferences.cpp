/*
 * Serves the static getters and setters from one store in memory, which is read from the file when
 * it is constructed. Setters and deletions only mark the store as changed; the file is written by
 * `Save` in place or by `StartSave` through the background writer. Both first collect the failure
 * of an earlier background write, which marks the store as changed again.
 */
#include "engine/platform/preferences.h"

#include "engine/platform/background_writer.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preference_file.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

class PreferenceStore final : public System {
public:
    /// Objects may still store something as they are destroyed, after the quit.
    ~PreferenceStore() override { Save(); }

    bool Has(std::string_view key) const { return values_.contains(key); }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto entry = values_.find(key);
        // An absent key and a value of another type both give null, which is what sends the
        // getters to their fallback.
        return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    }

    void Set(std::string_view key, PreferenceValue value) {
        const auto [entry, added] = values_.try_emplace(std::string(key));
        // A new entry starts as the int 0, so without `added` a first `SetInt(key, 0)` would look
        // like no change and never be saved.
        changed_ |= added || entry->second != value;
        entry->second = std::move(value);
    }

    void Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

    bool Save() {
        // Waiting first keeps an older background write from landing on top of this one, and lets
        // `TakeFailure` see how it ended.
        writer_.Wait();
        TakeFailure();
        if (changed_ && file_.Save(values_)) changed_ = false;
        return !changed_;
    }

    void StartSave() {
        TakeFailure();
        if (!changed_) return;
        // The text is made on the calling thread, so the writer never reads `values_` while a
        // setter changes it.
        writer_.Start(PreferenceFile::Format(values_));
        changed_ = false;
    }

    void OnBackground(bool) override { Save(); }
    void OnQuit() override { Save(); }

private:
    /// A write that failed in the background is reported here, and made again by the next save.
    void TakeFailure() {
        if (const auto failure = writer_.TakeFailure()) {
            failure->Report();
            changed_ = true;
        }
    }

    // The order matters: `values_` is loaded through `file_`, and `writer_`, declared last, is
    // destroyed first, while the `file_` it writes to still exists.
    PreferenceFile file_{DataFolder::PathOf("prefs.json")};
    PreferenceValues values_ = file_.Load();
    bool changed_ = false;
    BackgroundWriter writer_{[this](const std::string& text) { return file_.Write(text); }};
};

PreferenceStore& Store() {
    return Engine::Get<PreferenceStore>();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Store().Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Store().Delete(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Store().Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    // Above 16777216 a float cannot hold every integer: 16777217 reads as 16777216.
    if (const int* whole = Store().Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Store().Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Store().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

bool Preferences::Save() {
    return Store().Save();
}

void Preferences::StartSave() {
    Store().StartSave();
}

}  // namespace orb
