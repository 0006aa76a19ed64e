#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "play/recording/recorded_run.h"

namespace orb {

/// Records the player's ball, step by step, into a file. A developer's tool; race opponents are made with it.
class GameRecorder final : public Component {
public:
    std::string filePath;  ///< The folder, with its last slash. At first the data folder.
    std::string fileName;  ///< Chosen each time that the recorder is enabled.
    bool isRecording = false;

    // Controls, all optional
    Ref<SceneObject> btn_record;
    Ref<SceneObject> btn_stop;
    std::vector<Ref<SceneObject>> btn;  ///< The folder choices.

    /// Chooses one of four folders under the data folder, by a number from 1.
    void BTN(int id);
    void StartRecording();
    /// Saves the run. False when there was none, or when it could not be written, which is logged.
    bool StopRecording();

    static Vector3 ConvertTouchPosToScreenRelative(const Vector3& position);

    void OnEnable() override { Init(); }
    void OnDisable() override { isRecording = false; }
    void OnStep() override;

private:
    void Init();

    RecordedRun run;
    std::optional<RecordedRun::Drag> pendingDrag;
};

}  // namespace orb
