/*
 * Sets a finished run against the level's state at its start, then plays the gains as one
 * sequence. OnOpen reads the result first, because the texts, the notes and the animation all work
 * from those copied values. Touch is off from the opening until the sequence's last step. Sharing
 * runs as a routine that ends by handing over to the economy, whose finished event hides the
 * waiting display.
 */
#include "ui/dialogs/dialog_finish.h"

#include "economy/economy.h"
#include "economy/economy_settings.h"
#include "economy/share_screenshot.h"
#include "engine/anim/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/sound/audio.h"
#include "play/run/game.h"
#include "ui/displays/counters.h"
#include "ui/user_interface.h"
#include "ui/widgets/readouts.h"

namespace orb {
namespace {

constexpr float kHeight = 920;
constexpr float kHeightWithNote = 1040;
constexpr Vector2 kTimeForPosition{240, 80};
constexpr Vector2 kBestPosition{290, 80};
constexpr Vector2 kFivePointsPosition{0, 23};

constexpr float kFirstPointDelay = 0.4f;
constexpr float kPointPopScale = 1.5f;
constexpr float kPointPopSeconds = 0.2f;
constexpr float kBlinkStepSeconds = 0.2f;
constexpr float kTouchDelay = 0.25f;
constexpr float kFlyingLifeSize = 60;

}  // namespace

void DialogFinish::OnOpen() {
    // Paired with the Unsubscribe in OnClose, so that the handler lasts for one opening.
    Economy::SharingFinishedEvent.Subscribe(this, [](bool /*success*/) { HideWaiting(); });
    UserInterface::SetTouchActive(false);
    shareScreenShotReady = false;
    ReadResult();
    ShowResult();
    HideShareButtons();
    // Saved before the animation, so the result does not depend on its being played to the end.
    Economy::Save();
    Animate();
    Shell().ShowInGameDarken({}, kDarkenAlpha);
}

void DialogFinish::OnClose() {
    Economy::SharingFinishedEvent.Unsubscribe(this);
    // The blinking loops forever and has no end of its own, so it must be stopped here.
    sequenceNewRecord.Kill();
    Shell().HideInGameDarken();
}

bool DialogFinish::HadAllPoints() const {
    return oldPoints == EconomySettings::maxPointsForLevel;
}

// The points of this run alone are not enough: a slow run over a completed level may have fewer
// newPoints than oldPoints, and the level still has them all.
bool DialogFinish::HasAllPoints() const {
    return HadAllPoints() || newPoints == EconomySettings::maxPointsForLevel;
}

void DialogFinish::ReadResult() {
    // The state from the start is needed because the run is already scored: measured against an
    // updated record, a new best time would no longer be below it.
    const auto& atStart = Shell().levelDataOnLevelStart;
    levelNumber = Game::currentLevelNumber;
    oldPoints = atStart.currentPoints;
    oldTime = atStart.record;
    newTime = Game::levelTime();
    newPoints = Economy::GetNumberOfPointsForTime(levelNumber, newTime);
}

void DialogFinish::ShowResult() {
    rectTransform().SetSize(kVertical, HasAllPoints() ? kHeightWithNote : kHeight);
    titleLabel->text = "Level " + std::to_string(levelNumber);
    for (const auto& point : titlePoints) point->Object().SetLocalScale(kOne);
    // Starts from the points held before the run; AppendNewPoints lights the others one at a time.
    ShowPoints(titlePoints, oldPoints);
    textQuantityRecordReward1->text = GainText(Economy::livesForRecord());
    ShowSplitTime(*leftTimeMinSec, *leftTimeHundreds, newTime);

    HasAllPoints() ? ShowBest() : ShowNextPoint();
    rightTimeLabelPoint->Object().SetActive(!HasAllPoints());
    rightTimeImagePoint->Object().SetActive(!HasAllPoints());
    // Once all points are held, exactly one of these two notes shows, which is what the greater
    // height is for. A run that has just completed the points is no record, so it gets the free
    // play note.
    parentFreePlayDescription->SetActive(HasAllPoints() && !IsRecord());
    parentNewRecord->SetActive(IsRecord());
    celebration->SetActive(WonSomething());
}

void DialogFinish::ShowNextPoint() {
    const int points = std::max(oldPoints, newPoints);
    rightTimeLabel->text = "TIME FOR";
    rightTimeLabel->Transform().SetAnchoredPosition(kTimeForPosition);
    rightTimeLabelPoint->text = std::to_string(points + 1);
    // The times are indexed from 0, so the next point's time is at the number already held. With 2
    // points before and 3 now, the label reads 4 and the time comes from index 3.
    ShowRightTime(Economy::GetPointTimesForLevel(levelNumber).at(points), true);
}

void DialogFinish::ShowBest() {
    // The old time is the best only if all points were held before and this run was slower.
    // Otherwise the run's own time is shown, with no difference beside it.
    const bool slower = HadAllPoints() && newTime > oldTime;
    rightTimeLabel->text = "BEST";
    rightTimeLabel->Transform().SetAnchoredPosition(kBestPosition);
    ShowRightTime(slower ? oldTime : newTime, slower);
}

void DialogFinish::ShowRightTime(float time, bool withDifference) {
    // The sign is that of the shown time minus the run's: a best of 30 against a run of 32 gives
    // -2, passed on as "-" and 2.
    const float difference = time - newTime;
    ShowSplitTime(*rightTimeMinSec, *rightTimeHundreds, time);
    ShowSplitTime(*rightTimeMinSecDif, *rightTimeHundredsDif, std::abs(difference), difference > 0 ? "+" : "-");
    SetSplitTimeActive(*rightTimeMinSecDif, *rightTimeHundredsDif, withDifference);
}

// The result screen offers no sharing: the share buttons keep their handlers, but nothing shows them.
void DialogFinish::HideShareButtons() {
    for (const auto& button : {buttonShareFacebook, buttonShareTwitter, buttonShareOther}) {
        button->Object().SetActive(false);
    }
}

void DialogFinish::Animate() {
    const Sequence sequence(this);
    if (newPoints > oldPoints) AppendNewPoints(sequence);
    if (IsRecord()) {
        AppendRecordBonus(sequence);
        BlinkNewRecord();
    }
    // Last in the sequence, so touch returns after the gains have played; with nothing won, it
    // returns after 0.25 seconds.
    sequence.AppendInterval(kTouchDelay).AppendCallback([] { UserInterface::SetTouchActive(true); });
}

void DialogFinish::AppendNewPoints(const Sequence& sequence) {
    sequence.AppendInterval(kFirstPointDelay);
    // From 2 points to 4, this pops the images at 2 and 3 and adds 1 to the counter for each. A
    // point jumps to 1.5 times its size and eases back.
    for (int i = oldPoints; i < newPoints; ++i) {
        const Ref<Image> point = titlePoints[i];
        sequence.AppendCallback([point] {
            point->Object().SetLocalScale(kOne * kPointPopScale);
            point->color = kWhite;
            Shell().displayAllPoints->Add(1);
        });
        sequence.Append(tween::Scale(point->Object(), 1, kPointPopSeconds).SetEase(Ease::OutCubic));
    }
    // This method runs only when points were gained, so passing here means that this run completed
    // them.
    if (!HasAllPoints()) return;
    Shell().dialogFinish5Points->rectTransform().SetAnchoredPosition(kFivePointsPosition);
    sequence.AppendCallback([] { Shell().OpenModalDialog(*Shell().dialogFinish5Points, false); });
}

void DialogFinish::AppendRecordBonus(const Sequence& sequence) {
    const Ref<DisplayAllLives> counter = Shell().displayAllLives;
    const int bonus = Economy::livesForRecord();
    sequence.AppendCallback(
        [=, this] { counter->AddAnimated(bonus, recordAnimationOrigin.Get(), kFlyingLifeSize, false); });
    // The callback above takes no time in the sequence, so this interval makes the following steps
    // wait for the flying lives.
    sequence.AppendInterval(counter->GetAddAnimationDuration(bonus, true, true));
}

void DialogFinish::BlinkNewRecord() {
    textNewRecord->color.a = 1;
    sequenceNewRecord = Sequence(this);
    // Fade out, hold, fade in, hold: four steps of 0.2 seconds, so one blink takes 0.8.
    for (const float opacity : {0.0f, 1.0f}) {
        sequenceNewRecord.Append(tween::Fade(*textNewRecord, opacity, kBlinkStepSeconds));
        sequenceNewRecord.AppendInterval(kBlinkStepSeconds);
    }
    sequenceNewRecord.SetLoops(kForever);
}

void DialogFinish::OnButtonReplay() {
    Dismiss();
    // Decided by this run's points alone, and set before the restart. A slower replay of a
    // completed level leaves the mode as it is.
    if (newPoints == EconomySettings::maxPointsForLevel) Game::currentGameMode = GameMode::NormalWildcard;
    Shell().OnRestartGame();
}

void DialogFinish::OnButtonMenu() {
    Dismiss();
    Shell().ExitLevel(0, nullptr);
}

void DialogFinish::Dismiss() {
    Audio::PlaySoundButton();
    FadeAway();
    Shell().dialogsTouchCatcher->Object().SetActive(false);
}

void DialogFinish::Share(SocialManager::SharePlatform platform) {
    Audio::PlaySoundButton();
    ShowWaiting();
    StartRoutine(ShareCard(platform));
}

Routine DialogFinish::ShareCard(SocialManager::SharePlatform platform) {
    co_await NextFrame();
    // One picture serves all shares of an opening; OnOpen clears the flag, so the next result gets
    // its own.
    if (!shareScreenShotReady) {
        ShareScreenshot::TakeScreenshotInstant(levelNumber, newTime, IsRecord());
        shareScreenShotReady = true;
        co_await NextFrame();
        co_await NextFrame();
    }
    Economy::Share(platform, false, "");
}

void DialogFinish5Points::OnOpen() {
    textQuantityRecordReward->text = GainText(Economy::livesForRecord());
}

}  // namespace orb
