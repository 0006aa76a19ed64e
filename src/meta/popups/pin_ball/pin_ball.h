#pragma once

#include <array>

#include "engine/audio/sound_clip.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace orb {

class Animator;
class FlyEffect;
class Image;
class Renderer;
class RigidBody;
class Text;

/// The ball of the pin-ball board, and what its hits earn. It knows the board's pieces by their tags.
class PinBall final : public Component {
public:
    static constexpr std::array<std::string_view, 5> kTargetTags{"Target1", "Target2", "Target3", "Target4", "Target5"};
    static constexpr std::array<std::string_view, 3> kBumperTags{"PB1", "PB2", "PB3"};
    static constexpr std::string_view kLeftBarTag = "rwL";
    static constexpr std::string_view kRightBarTag = "rwR";
    static constexpr std::string_view kPegTag = "objpinball";

    /// A prize whose bar fills as the ball hits its paddle.
    struct Prize {
        Ref<Animator> paddle;
        Ref<Image> bar;
        /// With the states `clips` followed by "Idle", "Fly", "Complete" and "Missed".
        Ref<Animator> holder;
        std::string clips;  ///< "Rw1" on the left, "Rw2" on the right.
    };

    Ref<RigidBody> ballbody;
    Ref<Collider> collider;
    Ref<Renderer> mesh;
    Ref<Animator> anim;  ///< Carries the ball to and fro before the drop.
    float customGravity = -16;
    SoundClipPtr hitSound, prizeSound;

    std::array<Ref<Renderer>, kBumperTags.size()> bumpers;
    Color colorCur, ColorColision;

    Prize rwL;                  ///< A ball.
    Prize rwR;                  ///< Tickets.
    float valuefalling = 0.2f;  ///< The share of a bar that one hit fills.

    std::array<int, kTargetTags.size()> coinbonus{};
    std::array<Ref<Text>, kTargetTags.size()> txtcoinbonus;
    Ref<FlyEffect> coins;  ///< From a target to the pot.
    Ref<Text> txtCoinPinBall;
    Ref<Image> barAll;  ///< How full the piggy bank is.
    Ref<Text> txtAll;

    int countball = 0;  ///< Drops left.
    Event<> onLanded;

    void ResetBall();
    void Falling();
    void LoadTxtCoinBonus() const;

    void OnEnable() override { Loaddata(); }
    void OnDisable() override;
    void OnStep() override;
    void OnContactBegin(const Collision& contact) override;
    void OnContactEnd(const Collision& contact) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Loaddata();
    void ShowPiggyBank() const;
    void SetBallShown(bool shown) const;
    void Hit(const Prize& prize, float& fill) const;
    void TintBumper(std::string_view tag, const Color& color) const;
    void Complete(int id);

    bool fisrt = true;  ///< No drop of this opening has landed.
    int stepsAtRest = 0;
};

}  // namespace orb
