#include "ui/widgets/bubble_wildcard_info.h"

#include "foundation/events/event_manager.h"

namespace orb {

// The touch that opened it must not close it.
Routine BubbleWildcardInfo::ListenSoon() {
    constexpr double kDeafSeconds = 0.2;
    co_await RealSeconds(kDeafSeconds);
    EventManager::OneTouchBeginEvent.Subscribe(this, [this](Vector3 /*position*/) { FadeAway(); });
}

void BubbleWildcardInfo::OnClose() {
    EventManager::OneTouchBeginEvent.Unsubscribe(this);
}

}  // namespace orb
