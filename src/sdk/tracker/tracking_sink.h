#pragma once

#include "sdk/global_service.h"
#include "sdk/tracker/parameter.h"

namespace orb {

/// An event of the SDK's own.
class ITrackingScript {
public:
    virtual ~ITrackingScript() = default;

    virtual std::string_view EventName() const = 0;
    virtual ParameterList Parameters() const = 0;
};

class TrackingScriptBase : public ITrackingScript {
public:
    /// Sends it to the game's sink.
    void Track() const;
};

/// Where the SDK sends its own analytics. The game implements it.
class IFirebaseTracking : public IGlobalService<IFirebaseTracking> {
public:
    virtual void LogEvent(std::string_view eventName, const ParameterList& parameters) = 0;
    void LogEvent(const ITrackingScript& script) { LogEvent(script.EventName(), script.Parameters()); }
    virtual void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) = 0;
};

/// The same for a caller that can do without the sink: its absence is logged.
class FirebaseTrackingUtility {
public:
    static bool Exist();
    static void LogEvent(const ITrackingScript& trackingElement);
    static void SetUserProperty(std::string_view propertyName, std::string_view propertyValue);
};

}  // namespace orb
