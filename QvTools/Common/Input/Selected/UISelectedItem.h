#pragma once
// UISelectedItem: a highlight that sits under the selected object in gamepad mode. In any other
// mode SetSelectTarget and SetToTarget change nothing. DoDisable takes it back under its default
// parent (the parent it had at first use), also when the target it sat under is gone. Main thread
// only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
class SceneObject;
}

namespace QvTool {

class UISelectedItem : public Engine::Behaviour {
    ENGINE_TYPE(UISelectedItem, "QvTool.UISelectedItem", Engine::Behaviour)
public:
    Engine::Ref<Engine::Transform> defaultParent;

    /// The mode is GamePad.
    static bool IsEnableSelected();
    void Init();
    /// Gamepad mode: selects `target` and sits under it. Nothing for nullptr.
    void SetSelectTarget(Engine::SceneObject* target);
    void SetSelectTarget(Engine::Component* target);
    /// Gamepad mode: becomes a child of `target` at its origin, unturned, scale 1, and active.
    void SetToTarget(Engine::SceneObject* target);
    void SetToTarget(Engine::Component* target);
    void DoDisable();

    /// Field "defaultParent".
    static void Reflect(Engine::Reflector<UISelectedItem>& r);
};

}  // namespace QvTool
