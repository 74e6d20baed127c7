/*
 * Keeps presets in one static map shared by all components and turns a name into a running shake.
 * Shake by name fetches a preset through GetShake, then unpacks it into the argument list of
 * _CameraShake::Shake. Start and OnDestroy add and remove the component's own list.
 */
#include "QvTools/Common/Camera/CameraShakeCtrl.h"

#include <utility>

#include "Engine/Core/Debug.h"
#include "QvTools/Common/Camera/_CameraShake.h"

namespace QvTool {

CameraShakeCtrl::ShakeParams CameraShakeCtrl::ShakeParams::Default() {
    ShakeParams pars;
    // The other fields keep their member initialisers, such as 2 shakes at speed 80.
    pars.name = "shakeName";
    return pars;
}

void CameraShakeCtrl::ShakeParams::Reflect(Engine::Reflector<ShakeParams>& r) {
    r.Field("name", &ShakeParams::name)
        .Field("numberOfShakes", &ShakeParams::numberOfShakes)
        .Field("shakeAmount", &ShakeParams::shakeAmount)
        .Field("rotationAmount", &ShakeParams::rotationAmount)
        .Field("distance", &ShakeParams::distance)
        .Field("speed", &ShakeParams::speed)
        .Field("decay", &ShakeParams::decay)
        .Field("guiShakeModifier", &ShakeParams::guiShakeModifier)
        .Field("multiplyByTimeScale", &ShakeParams::multiplyByTimeScale);
}

void CameraShakeCtrl::Shake(const std::string& shakeName, std::function<void()> callback) {
    Shake(GetShake(shakeName), std::move(callback));
}

void CameraShakeCtrl::Shake(const ShakeParams& pars, std::function<void()> callback) {
    _CameraShake::Shake(pars.numberOfShakes, pars.shakeAmount, pars.rotationAmount, pars.distance, pars.speed,
                        pars.decay, pars.guiShakeModifier, pars.multiplyByTimeScale, std::move(callback));
}

CameraShakeCtrl::ShakeParams CameraShakeCtrl::GetShake(const std::string& name) {
    // Returned by value, so a later removal from the map cannot affect the caller's preset.
    if (auto it = dictShakes.find(name); it != dictShakes.end()) return it->second;
    Engine::Debug::LogWarning("not found shake : " + name);
    return ShakeParams::Default();
}

void CameraShakeCtrl::AddShake(const ShakeParams& pars) {
    // emplace leaves an existing entry untouched and reports false in `second`.
    if (!dictShakes.emplace(pars.name, pars).second) Engine::Debug::LogWarning("already this shake : " + pars.name);
}

void CameraShakeCtrl::RemoveShake(const ShakeParams& pars) { dictShakes.erase(pars.name); }

void CameraShakeCtrl::Start() {
    for (const ShakeParams& pars : shakes) AddShake(pars);
}

void CameraShakeCtrl::OnDestroy() {
    // Removal goes by the names as they are now, so they must not change after Start.
    for (const ShakeParams& pars : shakes) RemoveShake(pars);
}

void CameraShakeCtrl::Reflect(Engine::Reflector<CameraShakeCtrl>& r) { r.Field("shakes", &CameraShakeCtrl::shakes); }

}  // namespace QvTool
