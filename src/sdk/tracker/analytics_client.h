/*
 * Declares the calls by which events, user properties and the user id reach the registered
 * analytics backend; TrackerManager makes them once it is ready.
 */
#pragma once

#include "sdk/global_service.h"
#include "sdk/tracker/parameter.h"

namespace orb {

/// Where analytics leave the game.
class IAnalyticsClient : public IGlobalService<IAnalyticsClient> {
public:
    virtual void LogEvent(std::string_view eventName, const ParameterList& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
};

}  // namespace orb
