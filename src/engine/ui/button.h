#pragma once

#include "engine/core/event.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/rect_transform.h"

namespace orb {

/// Makes its object, with all under it, a button. It gives way and greys out only in how it is drawn, so the
/// object's scale and colours stay free for the game to animate.
class Button : public UiComponent, public PressHandler {
public:
    Event<> onClick;
    /// False: it takes the pointer but does nothing.
    bool interactable = true;
    bool greyWhenDisabled = true;
    /// Set both to 1 for a button that must not be seen to react, such as a backdrop.
    float pressedScale = 0.93f;
    float pressedBrightness = 0.9f;

    /// Adds a member function of `owner`, or any callable, to what a click does, for as long as the owner lives.
    template <class Owner, class Handler>
    Button& Bind(Owner& owner, Handler handler) {
        onClick.Subscribe(&owner, std::move(handler));
        return *this;
    }

    bool IsPressed() const { return isPressed_; }
    /// 0 at rest and 1 when held down; a little below 0 as it springs back.
    float PressDepth() const;

    bool CanBePressed() const override { return interactable; }
    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnClick(const PointerEvent&) override { onClick.Raise(); }
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    bool isPressed_ = false;
    float depthAtChange_ = 0;
    double changeTime_ = 0;
};

}  // namespace orb
