#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace orb::GDPR {

// The numbers are those of the stored and posted JSON.
enum class App { TumblewickClassic = 1, TumblewickNova = 2 };
enum class Platform { iOS = 1, Android = 2 };
enum class Action { InitialConsent = 1, UpdateConsent = 2 };
enum class AdvertisingIdTracking { Undefined, Enabled, Disabled };
enum class IdType { Undefined, PlatformPlayerId, UserGuid, InstallId };

/// A player's consent to the processing of their data.
struct ConsentData {
    struct Id {
        std::string value;
        IdType type = IdType::Undefined;
    };
    static constexpr size_t kIdCount = 5;

    App app{};
    Platform platform{};
    Action action{};
    std::string deviceId;
    std::string advertisingId;
    AdvertisingIdTracking advertisingIdTracking{};
    std::string customData;
    std::array<Id, kIdCount> ids;

    /// Whether it says something new of the player. An id that has become empty does not.
    bool HasChangedSince(const ConsentData& stored) const;

    std::string ToJson() const;
    /// A missing or null member keeps its default. Throws for what is no object, and for a member of another type.
    static ConsentData FromJson(const nlohmann::json& json);
    std::string ToString() const;
};

}  // namespace orb::GDPR
