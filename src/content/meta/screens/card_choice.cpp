/*
 * Builds the page where the player picks one of two cards for a special level. A single clip,
 * "Card_Draw1", on the table's animator deals both cards: BuildTable creates the animator and its
 * events, then each BuildCard adds the tracks of its own card and buttons. The side is -1 for the
 * left card and 1 for the right, and it mirrors places, tilts and ids. Faces are left blank here
 * and come from popup.cardsp.
 */
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "engine/anim/animator.h"
#include "meta/popups/prizes/event_trigger_scripts.h"

namespace orb {
namespace {

using namespace kit;

constexpr Vector2 kCardSize{470, 720};
constexpr float kCardPlace = 258;
constexpr float kCardHeight = 110;
// When the deal is over and the play buttons reach full size. It must stay later than the right
// card's last key, at 0.15 + 0.4 + 0.2 + 0.25 = 1 second.
constexpr float kDealt = 1.1f;

/// The card flies in face down, and turns over.
void AnimateDeal(AnimationClip& deal, SceneObject& card, SceneObject& back, float side) {
    // The right card follows 0.15 seconds behind: the left lands at 0.4 and is edge on at 0.6, the
    // right at 0.55 and 0.75.
    const float start = side < 0 ? 0 : 0.15f;
    const float lands = start + 0.4f;
    const float onEdge = lands + 0.2f;
    RectTransform& rect = RectTransform::Of(card);
    const auto move = [&rect](Vector2 place) { rect.SetAnchoredPosition(place); };
    // The card rises from 1900 below, turning from a tilt of 30 degrees to 2 the other way. It
    // then narrows to 0.02 of its width, and at that moment the back is switched off, so the
    // change of faces is not seen. Widening again completes the turn.
    deal.Track<Vector2>(&rect, move, {{start, {0, -1900}}, {lands, {side * kCardPlace, kCardHeight}, Ease::OutCubic}})
        .Roll(card, {{start, side * 30}, {lands, -side * 2}})
        .Stretch(card, {{lands, kOne}, {onEdge, {0.02f, 1.08f, 1}}, {onEdge + 0.25f, kOne, Ease::OutBack}})
        .Active(back, {{0, true}, {onEdge, false}})
        .EventAt(start, &card, Sound("whoosh"));
}

// Needs popup.CardAnim to be set, since it adds tracks to that animator's clip.
PopupSelectCard::Card BuildCard(Node table, PopupSelectCard& popup, float side) {
    const auto frame = Picture(table, {}).Named("Card").Size(kCardSize.x, kCardSize.y);
    const auto picture = Showcase(Box(frame).At({0, 70}), {}, 360);
    const auto title = Ribbon(frame, "", tone::kPink).Size(490, 130).At({0, -230}).label;
    // Added last, to cover the face. Reaching 12 past each edge makes it 494 wide, enough to hide
    // the title ribbon, which at 490 is wider than the card.
    const Node back = Picture(frame, skin::Panel(tone::kPurple)).Named("Reverse").Fill(Padding::All(-12));
    Icon(back, icon::kStar, 280);
    AnimateDeal(popup.CardAnim->State("Card_Draw1"), frame.Object(), back.Object(), side);

    const std::string name = side < 0 ? "PlayLeft" : "PlayRight";
    // Both buttons of a card share this action, with id 1 for the left card and 2 for the right.
    const auto play = [&popup, id = side < 0 ? 1 : 2] { popup.BTN_Play(id); };
    // Holds the plain and the paid button in one spot. The clip shows and scales this box, so
    // whichever button is active pops up with it at 0.8 seconds.
    const Node place = Box(table, "Play").At({side * kCardPlace, -380});
    popup.CardAnim->State("Card_Draw1")
        .Active(place.Object(), {{0, false}, {0.8f, true}})
        .Scale(place.Object(), {{0.8f, 0.5f}, {kDealt, 1, Ease::OutBack}});
    return {frame, picture, title, MainButton(place, "Play").Named(name).Size(420, 156).Bind(popup, play).WithSound(),
            TicketOrAdButton(place, "Play").Named(name + "Paid").Size(420, 156).Bind(popup, play).WithSound()};
}

void BuildTable(Node column, PopupSelectCard& popup) {
    const Node table = Box(column, "Table").Size(1040, 1020);
    // Added before the cards so that it shines from behind them, at the height where they land.
    const Node shine = Box(table, "Shine").At({0, kCardHeight});
    Sunburst(shine, 1600);
    SpringIn(shine);
    popup.cardIdle = shine;
    // Must come before the BuildCard calls below, which reach the clip through popup.CardAnim.
    popup.CardAnim = table.Add<Animator>();
    auto& relay = table.Add<EventTrigger_Scripts>();
    popup.CardAnim->State("Card_Draw1")
        .EventAt(0, &relay, &EventTrigger_Scripts::Card_Idleoff)
        .EventAt(kDealt, &relay, &EventTrigger_Scripts::Card_IdleOn);
    popup.CardLeft = BuildCard(table, popup, -1);
    popup.CardRight = BuildCard(table, popup, 1);
}

}  // namespace

void BuildCardChoice(const ScreenContext& context) {
    const Node page = Stage(context.pages, "CardChoice", "Pick a card", tone::kPurple);
    MakeScreen(page);
    context.ui.pn_Card = page;
    auto& popup = page.Add<PopupSelectCard>();
    // Each entry holds the frame, picture and title that BuildCard leaves empty.
    popup.cardsp = {{{skin::Card(tone::kGold), Sprite("pictures/coin_sack"), "Bonus"},
                     {skin::Card(tone::kBlue), Sprite("pictures/finish_flags"), "Race"},
                     {skin::Card(tone::kRed), Sprite("pictures/peak"), "Challenge"}}};

    const Node column = Column(page);
    Label(column, "Play a special level!", type::kTitle.Colored(color::kGold));
    BuildTable(column, popup);
    // The box keeps its room in the column while the button is hidden, so the rows around it do
    // not shift.
    const auto swap = TicketOrAdButton(Box(column).Size(620, 160), "New cards", tone::kBlue).Size(620, 150);
    popup.Swap = swap.Bind(popup, &PopupSelectCard::Btn_Swap).WithSound();
    const auto decline = DeclineButton(column);
    decline.button.Bind(popup, &PopupSelectCard::NoThank).WithSound();
    popup.btn_nothank = decline;
}

}  // namespace orb
