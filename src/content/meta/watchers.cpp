/*
 * Small components that poll the player's data or a given function and bring a piece of the screen
 * into line with it. The functions below attach them, so a screen builder needs no update code of
 * its own. Nothing is pushed: a change shows at the next poll, which for the ball's picture is
 * when it is next enabled.
 */
#include "content/meta/watchers.h"

#include "engine/scene/time.h"
#include "meta/game_manager.h"

namespace orb {
namespace {

class ConditionalFade final : public Component {
public:
    std::function<bool()> condition;
    Ref<CanvasGroup> group;

    void OnEnable() override { isFresh = true; }
    void OnAfterFrame() override {
        // The first step after enabling is 1, the whole range of alpha, so a piece appears in its
        // right state at once. Later a full fade takes 0.2 s: a frame of 0.05 s moves alpha by
        // 0.25.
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

class TicketWatch final : public Component {
public:
    Ref<SceneObject> mark;

    // Checks at once, so that a mark left over from earlier is not shown until the next frame.
    void OnEnable() override { OnFrame(); }
    void OnFrame() override { mark->SetActive(PlayerData().ticket > 0); }
};

class OwnBallPicture final : public Component {
public:
    void OnEnable() override {
        Object().Require<Image>().sprite = GameManager::Instance->OwnLook(PlayerData().id_ball).icon;
    }
};

}  // namespace

// The condition is called every frame while the piece is enabled, so it should be cheap, and what
// it captures must outlive the piece.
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

kit::OfferButtonView TicketOrAdButton(kit::Node parent, std::string text, const kit::Tone& tone) {
    const auto button = kit::OfferButton(parent, std::move(text), tone);
    ShowWhileTicketHeld(button.ticketMark);
    return button;
}

void ShowWhileTicketHeld(kit::Node mark) {
    // The watch sits on the parent because it switches the mark off: on the mark itself it would
    // stop too, and never switch it on again. The mark must therefore have a parent.
    mark.Object().Parent()->Add<TicketWatch>().mark = mark;
}

kit::Part<Image> OwnBallIcon(kit::Node parent, float size) {
    const auto icon = kit::Icon(parent, {}, size);
    icon.Add<OwnBallPicture>();
    return icon;
}

}  // namespace orb
