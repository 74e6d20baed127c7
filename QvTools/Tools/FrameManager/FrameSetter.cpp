/*
 * Passes on and off requests to the static switch of FrameManager, and registers the field and the
 * methods under the names that bindings use.
 */
#include "QvTools/Tools/FrameManager/FrameSetter.h"

#include "Engine/Platform/Application.h"
#include "QvTools/Tools/FrameManager/FrameManager.h"

namespace QvTool {

void FrameSetter::SetEnableFrameManager(bool isOn) {
    if (isOn) EnableFrameManager();
    else DisableFrameManager();
}

void FrameSetter::EnableFrameManager() { FrameManager::SetEnableFrame(true); }

void FrameSetter::DisableFrameManager() {
    FrameManager::SetEnableFrame(false);
    // The target rate is one engine-wide value, so this overwrites whatever was set before;
    // EnableFrameManager itself leaves it alone.
    Engine::Application::targetFrameRate = targetFrame;
}

void FrameSetter::Reflect(Engine::Reflector<FrameSetter>& r) {
    r.Field("targetFrame", &FrameSetter::targetFrame)
        .Method("SetEnableFrameManager", &FrameSetter::SetEnableFrameManager)
        .Method("EnableFrameManager", &FrameSetter::EnableFrameManager)
        .Method("DisableFrameManager", &FrameSetter::DisableFrameManager);
}

}  // namespace QvTool
