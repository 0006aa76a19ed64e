/*
 * Declares the one object through which a run reaches the player's record, the screens, the
 * world's look and the services. The run needs to know only the RunShell interface, so play code
 * can stay free of the meta game's headers.
 */
#pragma once

#include "play/run/run_shell.h"

namespace orb {

/// Answers a run's questions from the meta game's record, screens and services.
class MetaShell final : public RunShell {
public:
    RunRecord& Record() override;
    MapFlags& Flags() override;
    Usage GetUsage() const override;
    FallAds GetFallAds() const override;
    // Both map pointers are borrowed from GamePlay; the caller must not delete them.
    const RunMap* CurrentMap() const override;
    const RunMap* EventMap() const override;
    // These three are references, so that the run can set the values as well as read them.
    bool& IsFirstSpawn() override;
    int& FallsUntilAd() override;
    int& LevelCoins() override;

    void RefreshLives() override;
    void RefreshCoinsAndKeys() override;
    void PopText(std::string_view kind) override;
    void SetSkipButtonShown(bool shown) override;
    void ShowRevivalPanel() override;
    void HidePlayPanel() override;
    void ShowFinish() override;
    void OnMapShown() override;

    void ShowSky(int id) override;
    // Gives -1 until a sky has been asked for.
    int SkyShown() const override;
    std::shared_ptr<Material> RoadMaterial() const override;
    std::shared_ptr<Material> PipeMaterial() const override;

    void UseTicket(Action done) override;
    void ShowRewardedAd(Action rewarded, const std::string& placement) override;
    void ShowInterstitial(Action done, const std::string& placement) override;

    void LogEvent(const std::string& name) override;
    void ReportLevelStart(int level) override;
    void ReportCheckpoint(int level, int checkpoint, int seconds) override;
    void ReportFinish(int level, int seconds, int helpCount) override;
};

}  // namespace orb
