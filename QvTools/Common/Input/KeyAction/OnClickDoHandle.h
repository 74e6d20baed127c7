#pragma once
// OnClickDoHandle: sends a pointer click to every click receiver on handleTarget on its action. Main
// thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

namespace QvTool {

class OnClickDoHandle : public OnClickKeyBase {
    ENGINE_TYPE(OnClickDoHandle, "QvTool.OnClickDoHandle", OnClickKeyBase)
public:
    Engine::Ref<Engine::SceneObject> handleTarget;

    void OnPerformed(const Context& context) override;

    /// Fields "handleTarget".
    static void Reflect(Engine::Reflector<OnClickDoHandle>& r);
};

}  // namespace QvTool
