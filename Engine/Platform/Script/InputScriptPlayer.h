#pragma once
// InputScriptPlayer: plays an InputScript into the Input queue, one step per frame.
//
// The runtime calls BeginFrame after the driver's events and before the frame runs, so a step's
// input is applied by that frame's Input phase like a person's would be; EndFrame after the frame
// writes the screenshots the step asked for (through RenderPipeline::Screenshot, which logs a
// failure). Seconds waits are measured on the frame loop's clock. "pad" lines feed a gamepad of the
// player's own, added to InputSystem on the first of them (displayName "Virtual Gamepad") and
// added again if it was removed. Main thread only.

#include <string>
#include <vector>

#include "Engine/Platform/Script/InputScript.h"

namespace Engine {

class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script);

    /// Feeds the current step's actions on its first frame; does nothing once the script ended.
    void BeginFrame();
    /// Writes the screenshots asked for in this frame.
    void EndFrame();
    /// True between a BeginFrame that fed a screenshot step and its EndFrame.
    bool screenshotDue() const { return !m_screenshots.empty(); }
    /// True once every step has had its frames (or its seconds have passed).
    bool finished() const;

    const InputScript& script() const { return m_script; }

private:
    void Feed(const InputScriptStep& step);
    void FeedPad(const ScriptAction::Pad& pad);
    void NextStep();
    bool WaitOver(const InputScriptStep& step) const;

    InputScript m_script;
    std::size_t m_index = 0;
    bool m_started = false;  ///< the current step has fed its actions
    int m_framesLeft = 0;
    double m_waitStart = 0.0;
    std::vector<std::string> m_screenshots;
    int m_padId = 0;  ///< the virtual gamepad's device id; 0 before the first pad line
};

}  // namespace Engine
