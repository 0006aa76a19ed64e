/*
 * Pages through the help, where one index picks the picture, the label and the dot, so the three
 * lists must run in the same order. Each opening starts at the first page, and any closing marks
 * the help as viewed, whichever page was reached.
 */
#include "ui/dialogs/dialog_help.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/user_prefs.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

constexpr std::string_view kViewedKey = "HelpDialogWasViewed";
constexpr Color kOtherPageDot{0.5f, 0.5f, 0.5f, 1};
constexpr float kPictureFadeSeconds = 0.15f;
constexpr std::string_view kNextPage = "Next";
constexpr std::string_view kLastPage = "Got it!";

}  // namespace

bool DialogHelp::WasViewed() {
    return UserPrefs::getBool(kViewedKey, false);
}

void DialogHelp::OnOpen() {
    MovePivot();
    for (const auto& picture : helpImages) {
        // A fade left from the last opening could still dim or hide a picture after this reset.
        Tween::KillAll(picture.Get());
        picture->color.a = 1;
        picture->Object().SetActive(picture == helpImages.front());
    }
    ShowPage(0);
}

void DialogHelp::OnClose() {
    UserPrefs::setBool(kViewedKey, true);
}

// At each opening, as the window may have changed its shape. The dialog covers its parent wherever its pivot is.
void DialogHelp::MovePivot() {
    SceneObject& parent = *Object().Parent();
    const Rect area = RectTransform::Of(parent).LocalRect();
    const Vector2 point(parent.InverseTransformPoint(pivotRect->Object().Position()));
    // The pivot is a fraction of the parent's area: with an area 1000 wide from -500, a point at
    // 250 gives 0.75.
    rectTransform().SetPivot((point - area.min) / area.size);
}

void DialogHelp::OnButtonNext() {
    if (currentIndex + 1 >= std::ssize(pageImages)) return Shell().CloseModalDialog(true);
    CrossFadePictures(currentIndex, currentIndex + 1);
    ShowPage(currentIndex + 1);
}

void DialogHelp::ShowPage(int index) {
    currentIndex = index;
    buttonNextLabel->text = index + 1 < std::ssize(pageImages) ? kNextPage : kLastPage;
    for (int page = 0; page < std::ssize(pageImages); ++page) {
        pageImages[page]->color = page == index ? kWhite : kOtherPageDot;
        helpLabels[page]->Object().SetActive(page == index);
    }
}

void DialogHelp::CrossFadePictures(int from, int to) {
    const Ref<Image> old = helpImages[from];
    const Ref<Image> next = helpImages[to];
    next->color.a = 0;
    next->Object().SetActive(true);
    // After a quick second press the old picture may still be fading in, and that fade would work
    // against the one to 0.
    Tween::KillAll(old.Get());
    tween::Fade(*old, 0, kPictureFadeSeconds).OnComplete([old] { old->Object().SetActive(false); });
    // The delay equals the old picture's fade, so the two follow each other and take 0.3 seconds
    // together.
    tween::Fade(*next, 1, kPictureFadeSeconds).SetDelay(kPictureFadeSeconds);
}

}  // namespace orb
