#include "content/meta/watchers.h"

#include "engine/scene/time.h"

namespace orb {
namespace {

class ConditionalFade final : public Component {
public:
    std::function<bool()> condition;
    Ref<CanvasGroup> group;

    void OnEnable() override { isFresh = true; }
    void OnAfterFrame() override {
        const float step = std::exchange(isFresh, false) ? 1 : Time::UnscaledDelta() / kSeconds;
        group->alpha = MoveTowards(group->alpha, condition() ? 1.0f : 0.0f, step);
    }

private:
    static constexpr float kSeconds = 0.2f;

    bool isFresh = true;
};

class CountLabel final : public Component {
public:
    std::function<int()> count;
    Ref<Text> label;

    void OnAfterFrame() override { label->text = std::to_string(count()); }
};

}  // namespace

void ShowWhile(kit::Node piece, std::function<bool()> condition) {
    auto& fade = piece.Add<ConditionalFade>();
    fade.condition = std::move(condition);
    fade.group = piece.Add<CanvasGroup>();
}

void ShowCount(kit::Part<Text> label, std::function<int()> count) {
    auto& watcher = label.Add<CountLabel>();
    watcher.count = std::move(count);
    watcher.label = label;
}

}  // namespace orb
