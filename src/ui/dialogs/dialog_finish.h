#pragma once

#include <vector>

#include "economy/social_manager.h"
#include "engine/anim/tween.h"
#include "ui/dialogs/shell_dialog.h"

namespace orb {

class Button;
class Image;
class RectTransform;
class Text;

/// The result of a run, set against the level as it stood at the start. The economy has already scored it; this
/// counts the gains into the counters, and takes no touch until that is done.
class DialogFinish final : public ShellDialog {
public:
    Ref<Text> titleLabel;
    std::vector<Ref<Image>> titlePoints;
    Ref<Text> leftTimeMinSec, leftTimeHundreds;
    Ref<Text> rightTimeLabel, rightTimeLabelPoint;
    Ref<Image> rightTimeImagePoint;
    Ref<Text> rightTimeMinSec, rightTimeHundreds;
    Ref<Text> rightTimeMinSecDif, rightTimeHundredsDif;
    Ref<SceneObject> parentFreePlayDescription, parentNewRecord;
    Ref<Text> textQuantityRecordReward1, textNewRecord;
    Ref<RectTransform> recordAnimationOrigin;
    Ref<SceneObject> celebration;  ///< Shown only for a run that won points or a record.
    Ref<Button> buttonReplay, buttonMenu, buttonShareFacebook, buttonShareTwitter, buttonShareOther;

    void OnButtonReplay();
    void OnButtonMenu();
    void OnButtonShareFacebook() { Share(SocialManager::SharePlatform::Facebook); }
    void OnButtonShareTwitter() { Share(SocialManager::SharePlatform::Twitter); }
    void OnButtonShareOther() { Share(SocialManager::SharePlatform::Other); }

private:
    void OnOpen() override;
    void OnClose() override;

    bool HadAllPoints() const;
    bool HasAllPoints() const;
    bool IsRecord() const { return HadAllPoints() && newTime < oldTime; }
    bool WonSomething() const { return newPoints > oldPoints || IsRecord(); }

    void ReadResult();
    void ShowResult();
    void ShowNextPoint();
    void ShowBest();
    void ShowRightTime(float time, bool withDifference);
    void HideShareButtons();

    void Animate();
    void AppendNewPoints(const Sequence& sequence);
    void AppendRecordBonus(const Sequence& sequence);
    void BlinkNewRecord();

    void Dismiss();
    void Share(SocialManager::SharePlatform platform);
    Routine ShareCard(SocialManager::SharePlatform platform);

    int levelNumber = 0;
    int oldPoints = 0;
    float oldTime = 0;
    float newTime = 0;
    int newPoints = 0;
    Sequence sequenceNewRecord;
    bool shareScreenShotReady = false;
};

/// Announces that all five points of a level are won.
class DialogFinish5Points final : public ShellDialog {
public:
    Ref<Text> textQuantityRecordReward;

private:
    void OnOpen() override;
};

}  // namespace orb
