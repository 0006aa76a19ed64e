/*
 * Holds one typed value under a string key, written out as JSON and parsed back on the first read,
 * after which a cached copy answers. A write goes to the store, then the cache, then the
 * subscribers, so a handler that reads the value back gets the new one. While the key is absent
 * the default is returned, and reading it writes nothing to the store.
 */
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/platform/preferences.h"

namespace orb {

/// One value in the preferences store, kept there as JSON text.
template <class T>
class KavoPrefs {
public:
    KavoPrefs(std::string key, T defaultValue) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    T Value() {
        // The store is asked before the cache: after Delete the cache still holds the old value,
        // and this check is what makes the default come back.
        if (!HasKey()) return defaultValue;
        if (!cache) cache = Deserialize(Preferences::GetString(key));
        return *cache;
    }
    /// The handlers hear of every write, whether the value changed or not.
    void SetValue(const T& value) {
        Preferences::SetString(key, nlohmann::ordered_json(value).dump());
        cache = value;
        onValueChange.Raise(value);
    }

    bool HasKey() const { return Preferences::HasKey(key); }
    void Delete() { Preferences::DeleteKey(key); }

    template <class Owner, class Handler>
    void RegisterOnValueChange(Owner* owner, Handler handler) {
        onValueChange.Subscribe(owner, std::move(handler));
    }
    void UnregisterOnValueChange(const Tracked* owner) { onValueChange.Unsubscribe(owner); }

private:
    T Deserialize(const std::string& text) const {
        try {
            return nlohmann::ordered_json::parse(text).get<T>();
        } catch (const nlohmann::json::exception&) {
            Log::Info("Failed to deserialize StoredPrefs key '{}' to type '{}'. Using default value.", key,
                      TypeName(typeid(T)));
            // Value caches this result too, so a bad text is parsed and logged on the first read
            // and not again on the next.
            return defaultValue;
        }
    }

    std::string key;
    T defaultValue;
    std::optional<T> cache;
    Event<const T&> onValueChange;
};

}  // namespace orb
