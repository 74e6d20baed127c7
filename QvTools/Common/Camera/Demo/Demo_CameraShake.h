#pragma once
// Demo_CameraShake: a demonstration of shaking by preset name from a button, with a label that
// shows what runs. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace QvTool {

class Demo_CameraShake : public Engine::Behaviour {
    ENGINE_TYPE(Demo_CameraShake, "QvTool.Demo_CameraShake", Engine::Behaviour)
public:
    std::string shakeName;
    Engine::Ref<Engine::Text> text;

    /// Writes "Shaking/t" and the name to the label, then shakes with the preset `shakeName`.
    void BtnShake();
    /// Writes "Shake finished!!!" to the label.
    void ShakeFinished();
    void QvDebug();
    void QvEditor();

    static void Reflect(Engine::Reflector<Demo_CameraShake>& r);

protected:
    void Start() override;

private:
    void Write(const std::string& value);
};

}  // namespace QvTool
