#pragma once

#include <concepts>

#include "engine/core/event.h"
#include "sdk/enum_name.h"
#include "sdk/tracker/milestones.h"
#include "sdk/tracker/parameter.h"

namespace orb {

/// A record that is sent as an event, like those in features.h.
template <class T>
concept IParametersConvert = requires(const T& record) {
    { T::kEventName } -> std::convertible_to<std::string_view>;
    { record.ToParameters() } -> std::same_as<ParameterList>;
};

/// A record that is sent as a user property.
template <class T>
concept IUserPropertiesConvert = requires(const T& record) {
    { record.ToFirebaseProperties() } -> std::same_as<NamedText>;
};

enum class USER_PROPERTIES_TYPE { unlock_level, time_play, status_remove_ads };

struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties{};
    std::string value;

    NamedText ToFirebaseProperties() const {
        return {EnumName(user_properties, {"unlock_level", "time_play", "status_remove_ads"}), value};
    }
};

/// The gateway for the game's own analytics. Whatever comes before the client is ready is dropped, not queued.
class TrackerManager {
public:
    /// Raised once. A later subscriber is never called.
    static inline Event<> OnFirebaseReady;

    static bool IsReady() { return isReady; }
    static void NotifyFirebaseReadyEvent();

    template <IParametersConvert T>
    static void LogEvent(const T& eventData) {
        if (isReady) Send(T::kEventName, eventData.ToParameters());
    }
    template <IUserPropertiesConvert T>
    static void SetUserProperties(const T& eventData) {
        SetProperty(eventData.ToFirebaseProperties());
    }
    static void LogEventML(ML_EVENT_TYPE eventName) { Send(ToString(eventName), {}); }
    static void LogEventML(std::string_view eventName) { Send(eventName, {}); }
    static void LogEventFirebase(std::string_view log) { Send(log, {}); }

private:
    static void Send(std::string_view eventName, const ParameterList& parameters);
    static void SetProperty(NamedText property);

    static inline bool isReady = false;
};

}  // namespace orb
