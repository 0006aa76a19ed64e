/*
 * Builds the prize wheel page and draws its wheel, rim and stand as SVG from the sectors of
 * Spin_Control. Because the drawing and the captions read the same sectors, a change of their
 * angles reaches both. BuildWheel stacks the parts from back to front and gives Spin_Control the
 * face to turn, while rim, bulbs and pointer stay still. Ticks and prizes come back as events,
 * which set off the pointer, the sounds, the result text and the confetti.
 */
#include <fmt/core.h>

#include "content/kit/svg_drawing.h"
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "engine/anim/animator.h"
#include "meta/popups/prizes/spin_control.h"

namespace orb {
namespace {

using namespace kit;

constexpr float kSize = 1000;
constexpr float kRadius = 428;  ///< Of the sectors.
// Where the bulbs sit: about the middle of the orange ring, which runs from 440 to 478.
constexpr float kRimRadius = 458;
// The space at the end keeps this apart from the outline attributes that are appended to it.
constexpr const char* kUnfilled = R"(fill="none" )";

// The colour of a sector, and the icon and words on it.
struct PrizeLook {
    Tone tone;
    Art icon;
    const char* caption;
};
/// In the order of `Spin_Control::Prize`.
constexpr PrizeLook kLooks[] = {
    {tone::kCream, icon::kBall, "Level"},     {tone::kPink, {"pictures/peak"}, "Challenge"},
    {tone::kGreen, icon::kStar, "Bonus"},     {tone::kBlue, icon::kRaceFlag, "Race"},
    {tone::kPurple, icon::kCoinPile, "1000"},
};

// The prize's enum value is the index, so a new prize needs a row in kLooks at the same place.
const PrizeLook& LookOf(const Spin_Control::Sector& sector) {
    return kLooks[static_cast<int>(sector.id)];
}

/// Clockwise from the top, with y up.
Vector2 Around(float degrees, float radius) {
    // Sine gives x and cosine gives y, so 0 degrees is (0, radius) and 90 degrees is (radius, 0).
    return radius * Vector2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
}

// A slice from the centre of the drawing. SVG has y pointing down, hence the negated y. The arc
// flags ask for the short way round, clockwise, so a sector has to be narrower than 180 degrees.
// From 0 to 90 at radius 428, the arc runs from (0, -428) to (428, 0).
std::string Wedge(const Spin_Control::Sector& sector, float radius, const std::string& paint) {
    const Vector2 from = Around(sector.from, radius);
    const Vector2 to = Around(sector.to, radius);
    return fmt::format(R"svg(<path transform="translate({0} {0})" d="M0 0L{1} {2}A{3} {3} 0 0 1 {4} {5}Z" {6}/>)svg",
                       kSize / 2, from.x, -from.y, radius, to.x, -to.y, paint);
}

// A square whose corner radius is half its side, which makes a circle. For 496 it starts at 4 and
// is 992 wide.
RoundBox Disc(float radius) {
    return {kSize / 2 - radius, kSize / 2 - radius, 2 * radius, 2 * radius, radius};
}

Sprite WheelFace() {
    SvgDrawing drawing(kSize, kSize);
    for (const auto& sector : Spin_Control::kSectors) {
        const Tone& tone = LookOf(sector).tone;
        drawing.Add(Wedge(sector, kRadius, SvgDrawing::Paint(tone.base)));
        drawing.Add(Wedge(sector, 0.47f * kRadius, SvgDrawing::Paint(tone.light)));
        // Drawn after both fills, so the outline is not covered by them.
        drawing.Add(Wedge(sector, kRadius, kUnfilled + SvgDrawing::Outline(color::kInk, 8)));
    }
    return drawing.Stroke(Disc(kRadius - 14), color::kInk.WithAlpha(0.16f), 24).ToSprite();
}

Sprite WheelRim() {
    // Each disc covers the middle of the one before and leaves a ring of it in view: 10 of ink, 8
    // of gold, 38 of orange. The last disc reaches 12 beyond the sectors.
    SvgDrawing drawing(kSize, kSize);
    drawing.Fill(Disc(496), color::kInk).Fill(Disc(486), tone::kGold.light, tone::kGold.dark);
    drawing.Fill(Disc(478), tone::kOrange.base, tone::kRed.base).Fill(Disc(440), tone::kGold.dark, tone::kGold.light);
    return drawing.ToSprite();
}

Sprite WheelStand() {
    SvgDrawing drawing(560, 260);
    // The same path is used for the fill and for the outline. As it is a variable and not a
    // constant, fmt has to take it as a runtime format.
    const char* leg = R"(<path d="M200 10H360L430 200H130Z" {}/>)";
    drawing.Add(fmt::format(fmt::runtime(leg), drawing.Paint(tone::kNight.base, tone::kPurple.base)));
    drawing.Add(fmt::format(fmt::runtime(leg), kUnfilled + SvgDrawing::Outline(color::kInk, 10)));
    const RoundBox foot{4, 170, 552, 86, 43};
    return drawing.Fill(foot, color::kInk).Fill(foot.Inset(10), tone::kGold.light, tone::kGold.dark).ToSprite();
}

/// Every other bulb is lit, in turn.
void BuildBulbs(Node rim) {
    constexpr int kBulbs = 24;
    constexpr float kBeat = 0.45f;
    // The last key is at one beat, so the clip is stretched to two beats, or the second half of
    // the blink would have no time.
    AnimationClip& blink = rim.Add<Animator>().State("Blink").LastAtLeast(2 * kBeat).Looping();
    for (int i = 0; i < kBulbs; ++i) {
        // Bulbs are 15 degrees apart. Their number has to be even, or two neighbours would blink
        // together where the circle closes.
        const Node bulb =
            Picture(rim, skin::Pill(), tone::kGold.base).Size(26).At(Around(360.0f * i / kBulbs, kRimRadius));
        const Node light = Picture(bulb, skin::Glow()).Size(84);
        Picture(light, skin::Pill()).Size(28);
        blink.Active(light.Object(), {{0, i % 2 == 0}, {kBeat, i % 2 == 1}});
    }
}

Node BuildFace(Node frame) {
    const Node face = Picture(frame, WheelFace()).Named("Wheel");
    for (const auto& sector : Spin_Control::kSectors) {
        const PrizeLook& look = LookOf(sector);
        const bool isNarrow = sector.id == Spin_Control::Prize::level;
        // Turned to the middle of its sector. Positive turns go anticlockwise while sectors count
        // clockwise, so a sector from 0 to 90 is turned by -45. Whatever is placed straight up in
        // the spoke then points outwards.
        const Node spoke = Box(face, "Sector").Turned(-(sector.from + sector.to) / 2);
        Label(spoke, look.caption, type::kLabel.Sized(isNarrow ? 48 : 56)).Size(320, 70).At({0, 362});
        // In the narrow sector the icon is smaller and further out, where the slice is wider.
        Icon(spoke, look.icon, isNarrow ? 112 : 160).At({0, isNarrow ? 268 : 248});
    }
    return face;
}

void BuildPointer(Node frame, Spin_Control& wheel) {
    // The hinge is at the rim's outer edge and the needle hangs below it, so the needle swings
    // about a point above its centre.
    const Node hinge = Box(frame, "Pointer").At({0, 500});
    Icon(hinge, Sprite("pictures/needle"), 150).At({0, -32});
    auto& flick = hinge.Add<Animator>();
    flick.playOnEnable = false;
    flick.State("Flick").Roll(hinge.Object(), {{0, 24}, {0.22f, 0, Ease::OutBack}});
    // The flick jumps to 24 degrees and springs back in 0.22 s. The sound is made once, on
    // subscribing, and reused for each tick.
    wheel.onTick.Subscribe(&flick, [&flick, tick = Sound("wheel_tick")] {
        flick.Play();
        tick();
    });
}

// The order of the calls is the order of drawing: rays, stand, rim, face, hub, pointer. The hub is
// not part of the face, so the crown stays upright while the wheel turns.
void BuildWheel(Node column, Spin_Control& wheel) {
    const Node frame = Box(Box(column, "Place").Size(kSize, 1170), "Frame").At({0, 30});
    Sunburst(frame, 1600);
    Picture(frame, WheelStand()).At({0, -480});
    BuildBulbs(Picture(frame, WheelRim()));
    wheel.spin = BuildFace(frame);
    Icon(Picture(frame, skin::Round(tone::kGold)).Size(190, 200), icon::kCrown, 112).At({0, 12});
    BuildPointer(frame, wheel);
}

void BuildResult(Node page, Node column, Spin_Control& wheel) {
    const auto label = Label(column, "", type::kHeadline.Sized(100)).Size(1000, 130);
    wheel.txt = label;
    // Also gives the label the animator that the prize handler below requires.
    SpringIn(label);
    const auto confetti = Confetti(page.Object());
    // The confetti waits for a prize and does not start when the page opens.
    confetti->playOnEnable = false;
    wheel.onPrize.Subscribe(&wheel, [label, confetti, jingle = Sound("unlock")] {
        label.Object().Require<Animator>().Play();
        confetti->Play();
        jingle();
    });
}

void BuildButtons(Node column, Spin_Control& wheel) {
    // The fixed height keeps the wheel in place while the buttons change.
    const Node row = Row(column).Height(190);
    wheel.btn_spin = MainButton(row, "Spin")
                         .Named("SpinWheel")
                         .Size(620, 180)
                         .Bind(wheel, &Spin_Control::Spin)
                         .WithSound()
                         .Pulsing();
    wheel.btn_spinAgain = TicketOrAdButton(row, "Spin again", tone::kBlue)
                              .Size(550, 160)
                              .Bind(wheel, &Spin_Control::Spin_Again)
                              .WithSound();
    wheel.btn_playLevel =
        MainButton(row, "Play").WithIcon(icon::kPlay).Size(420, 160).Bind(wheel, &Spin_Control::PLay_Level).WithSound();
}

}  // namespace

void BuildPrizeWheel(const ScreenContext& context) {
    const PageView page = Page(context.pages, "PrizeWheel", "Prize wheel", tone::kTeal);
    auto& wheel = page.Add<Spin_Control>();
    // The screen's own way back and the page's back button both end in Spin_Control::Back, so
    // leaving is decided in one place.
    MakeScreen(page, [&wheel] { wheel.Back(); });
    context.ui.pn_Spin = page;
    wheel.btn_back = page.back.Bind(wheel, &Spin_Control::Back);

    const Node column = Column(page, 20);
    BuildWheel(column, wheel);
    BuildResult(page, column, wheel);
    BuildButtons(column, wheel);
    context.Entry(MenuEntry::Spin).Bind(context.ui, &GameUI::BTN_SPin);
}

}  // namespace orb
