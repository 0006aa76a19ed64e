#include "sdk/debugger.h"

#include "engine/scene/engine.h"
#include "sdk/kavo_setting.h"

namespace orb {
namespace {

ELogLevel LevelInForce() {
    // Tools that run without a game, such as the course authoring ones, hear everything.
    if (!Engine::IsRunning()) return ELogLevel::Silly;
    const KavoSetting* settings = KavoSetting::IsExist() ? KavoSetting::Instance() : nullptr;
    return settings ? settings->logLevel : ELogLevel::Info;
}

LogLevel ToLogLevel(ELogLevel level) {
    if (level == ELogLevel::Error) return LogLevel::Error;
    return level == ELogLevel::Warning ? LogLevel::Warning : LogLevel::Info;
}

}  // namespace

void Debugger::Write(ELogLevel level, std::string_view message, std::string_view tag) {
    if (LevelInForce() < level) return;
    Log::Write(ToLogLevel(level), tag.empty() ? std::string(message) : fmt::format("[{}] {}", tag, message));
}

}  // namespace orb
