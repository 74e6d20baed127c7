#pragma once
// OnClickDirDoHandle: clicks handlePositive when its action reads above 0 as a float, else handleNatigave.
// Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

namespace QvTool {

class OnClickDirDoHandle : public OnClickKeyBase {
    ENGINE_TYPE(OnClickDirDoHandle, "QvTool.OnClickDirDoHandle", OnClickKeyBase)
public:
    Engine::Ref<Engine::SceneObject> handlePositive;
    Engine::Ref<Engine::SceneObject> handleNatigave;

    void OnPerformed(const Context& context) override;

    /// Fields "handlePositive", "handleNatigave".
    static void Reflect(Engine::Reflector<OnClickDirDoHandle>& r);
};

}  // namespace QvTool
