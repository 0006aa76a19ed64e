#pragma once

#include "engine/ui/sprite.h"
#include "foundation/singleton.h"

namespace orb {

class Button;
class GameRecorder;
class GameRecorderPlayer;
class Image;
class Text;

/// Holds every racer's run player, starts them together and ranks them. For developers it also has controls that
/// record a run and play it back; a scene may leave those out.
class TutorialRecordControl final : public Singleton<TutorialRecordControl> {
public:
    /// The leader first, once the race is on. Entries that have been destroyed drop out by themselves.
    std::vector<Ref<GameRecorderPlayer>> gameRecorderPlayer;
    int Ball_complete = 0;  ///< Racers that have finished; the others' places come after theirs.

    Ref<GameRecorder> gameRecorder;
    Ref<Button> buttonRec;
    Ref<Button> buttonPlay;
    Ref<Image> buttonPlayImage;
    Ref<Text> textStatus;
    Sprite spritePlay;
    Sprite spriteStop;

    void PlayFromResources();
    void RefreshRecording();
    /// Leaves the balls where they are.
    void StopAll();
    void Sort_rank();

    void ShowControls(bool show);
    void OnRec();
    void OnPlay();

    void OnFrame() override;
    void OnDisable() override { StopAll(); }

private:
    const std::vector<Ref<GameRecorderPlayer>>& Players();
    Routine RefreshSoon();
    void UpdateControls();
};

}  // namespace orb
