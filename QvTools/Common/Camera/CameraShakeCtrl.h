#pragma once
// CameraShakeCtrl: the app-wide registry of named camera-shake presets, and the call through which
// the rest of the system starts a shake by name.
//
// Each component registers its `shakes` when it starts (the first registration of a name wins) and
// removes them by name when it is destroyed. The registry lives for the whole run. The shake itself
// runs on the scene's _CameraShake; without one, only that singleton's missing-instance line is
// logged. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class CameraShakeCtrl : public Engine::Behaviour {
    ENGINE_TYPE(CameraShakeCtrl, "QvTool.CameraShakeCtrl", Engine::Behaviour)
public:
    /// One preset. One cycle lasts 2π / speed seconds; the amplitudes shrink by `decay` per cycle.
    struct ShakeParams {
        std::string name;
        int numberOfShakes = 2;
        Engine::Vector3 shakeAmount{0.3f, 0.3f, 0.3f};
        Engine::Vector3 rotationAmount{0.0f, 0.0f, 0.0f};
        float distance = 2.0f;
        float speed = 80.0f;
        float decay = 0.2f;
        float guiShakeModifier = 1.0f;
        bool multiplyByTimeScale = true;

        bool IsNone() const { return name.empty(); }

        /// The built-in preset "shakeName", used for names that are not registered.
        static ShakeParams Default();

        static void Reflect(Engine::Reflector<ShakeParams>& r);
    };

    std::vector<ShakeParams> shakes;

    static inline std::map<std::string, ShakeParams> dictShakes;

    /// Shakes every camera of the scene's _CameraShake with the preset `shakeName` (the default one,
    /// with a warning, when it is not registered). `callback`, when given, runs once per shaken
    /// camera when the shake ends there, never when it is cancelled.
    static void Shake(const std::string& shakeName, std::function<void()> callback = {});
    static void Shake(const ShakeParams& pars, std::function<void()> callback = {});

    /// The registered preset, else the warning "not found shake : <name>" and ShakeParams::Default().
    static ShakeParams GetShake(const std::string& name);
    /// Registers the preset under its name; a name already there keeps its first preset and logs
    /// the warning "already this shake : <name>".
    static void AddShake(const ShakeParams& pars);
    /// Removes the preset's name when present, whoever registered it.
    static void RemoveShake(const ShakeParams& pars);

    static void Reflect(Engine::Reflector<CameraShakeCtrl>& r);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace QvTool
