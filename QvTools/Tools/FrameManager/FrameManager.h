#pragma once
// FrameManager: sets the engine's target frame rate and on-demand render interval together, from
// named settings that screens enter and leave in a stacked fashion: the most recently entered
// setting still entered applies, the default when none is left.
//
// A scene-placed singleton kept across scene loads. It applies `defaultSetting` when it starts.
// The static operations act on the stored instance only (never searching the scene) and do
// nothing while there is none or it is disabled, so disabling it freezes the stack. Settings are
// told apart by identity: the applied one is one of `defaultSetting` and `qualitySettings`, which
// must not be resized while the manager runs. Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Reflector.h"
#include "QvTools/Common/Singleton/Singleton.h"

namespace QvTool {

class FrameManager : public Singleton<FrameManager> {
    ENGINE_TYPE(FrameManager, "QvTool.FrameManager", Singleton<FrameManager>)
public:
    struct Setting {
        std::string name = "New Setting";
        int targetFrameRate = 30;
        /// The render frame interval.
        int renderLevel = 1;

        /// Sets the engine's target frame rate and render interval, each when it differs.
        void SetFrame() const;

        /// Fields "name", "targetFrameRate", "renderLevel".
        static void Reflect(Engine::Reflector<Setting>& r);
    };

    Setting defaultSetting{"Default", 30, 1};
    /// The settings that can be entered by name; the first of a name wins.
    std::vector<Setting> qualitySettings;

    const Setting* curApplySetting() const { return mApplySetting; }
    /// Applies `setting` (SetFrame) when it is not the applied one.
    void SetCurApplySetting(const Setting* setting);
    /// The first quality setting of that name; nullptr when there is none.
    const Setting* GetSetting(const std::string& name) const;
    /// The entered settings, most recently entered last.
    const std::vector<std::pair<std::string, const Setting*>>& enteredSettings() const { return m_entered; }

    /// Enables or disables the instance, when there is one.
    static void SetEnableFrame(bool enable);
    /// The target frame rate clamped to 1..120.
    static void SetTargetFrameRate(int frameRate);
    /// The render interval clamped to 0..10 (0 and 1 draw every frame).
    static void SetRenderFrameInterval(int level);
    /// Enters `settingName` (moved to the end when entered already) and applies it; an unknown name
    /// logs the error "Don't found setting name of <name>" and changes nothing.
    static void EnterSetting(const std::string& settingName);
    /// Leaves `settingName`; when it was the applied one, the last entered one left applies, else
    /// the default.
    static void ExitSetting(const std::string& settingName);

    bool IsDontDestroy() override { return true; }

    /// Fields "defaultSetting", "qualitySettings".
    static void Reflect(Engine::Reflector<FrameManager>& r);

protected:
    void Start() override { SetCurApplySetting(&defaultSetting); }

private:
    /// The stored instance while it is enabled, else nullptr.
    static FrameManager* Active();

    const Setting* mApplySetting = nullptr;
    std::vector<std::pair<std::string, const Setting*>> m_entered;
};

}  // namespace QvTool
