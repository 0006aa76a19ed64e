#pragma once

#include "sdk/debugger.h"
#include "sdk/scriptable_setting.h"

namespace orb {

/// The SDK's own settings.
struct KavoSetting : ScriptableSetting<KavoSetting> {
    ELogLevel logLevel = ELogLevel::Error;
};

}  // namespace orb
