/*
 * Keeps the entered settings in order and writes the one in force to the engine. EnterSetting and
 * ExitSetting update m_entered and then go through SetCurApplySetting, which compares pointers and
 * calls SetFrame only on a switch. m_entered holds pointers into qualitySettings, so its elements
 * must stay in place. SetTargetFrameRate and SetRenderFrameInterval write to the engine directly
 * and leave the entered settings alone.
 */
#include "QvTools/Tools/FrameManager/FrameManager.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"
#include "Engine/Time/OnDemandRendering.h"

namespace QvTool {

void FrameManager::Setting::SetFrame() const {
    if (Engine::Application::targetFrameRate != targetFrameRate) Engine::Application::targetFrameRate = targetFrameRate;
    if (Engine::OnDemandRendering::renderFrameInterval != renderLevel) Engine::OnDemandRendering::renderFrameInterval = renderLevel;
}

void FrameManager::Setting::Reflect(Engine::Reflector<Setting>& r) {
    r.Field("name", &Setting::name).Field("targetFrameRate", &Setting::targetFrameRate).Field("renderLevel", &Setting::renderLevel);
}

void FrameManager::SetCurApplySetting(const Setting* setting) {
    // Applying the same setting again writes nothing, so values set directly on the engine stay
    // until another setting is applied.
    if (setting == mApplySetting) return;
    mApplySetting = setting;
    if (setting) setting->SetFrame();
}

const FrameManager::Setting* FrameManager::GetSetting(const std::string& name) const {
    auto found = std::find_if(qualitySettings.begin(), qualitySettings.end(), [&name](const Setting& s) { return s.name == name; });
    return found == qualitySettings.end() ? nullptr : &*found;
}

FrameManager* FrameManager::Active() {
    if (!HasInstance()) return nullptr;
    FrameManager* manager = instance();
    return manager && manager->enabled() ? manager : nullptr;
}

void FrameManager::SetEnableFrame(bool enable) {
    // Uses the instance itself rather than Active, which gives nullptr for a disabled manager and
    // would make enabling it again impossible here.
    if (HasInstance()) instance()->SetEnabled(enable);
}

void FrameManager::SetTargetFrameRate(int frameRate) {
    if (Active()) Engine::Application::targetFrameRate = std::clamp(frameRate, 1, 120);
}

void FrameManager::SetRenderFrameInterval(int level) {
    if (Active()) Engine::OnDemandRendering::renderFrameInterval = std::clamp(level, 0, 10);
}

void FrameManager::EnterSetting(const std::string& settingName) {
    FrameManager* manager = Active();
    if (!manager) return;
    auto& entered = manager->m_entered;
    auto found = std::find_if(entered.begin(), entered.end(), [&](const auto& entry) { return entry.first == settingName; });
    const Setting* setting = nullptr;
    if (found != entered.end()) {
        setting = found->second;
        // The pointer is taken out first because erase invalidates found. Entering A, B and then A
        // again leaves B, A, with each name held once.
        entered.erase(found);
    } else {
        setting = manager->GetSetting(settingName);
        if (!setting) {
            Engine::Debug::LogError("Don't found setting name of " + settingName, manager);
            return;
        }
    }
    entered.emplace_back(settingName, setting);
    manager->SetCurApplySetting(setting);
}

void FrameManager::ExitSetting(const std::string& settingName) {
    FrameManager* manager = Active();
    if (!manager) return;
    auto& entered = manager->m_entered;
    auto found = std::find_if(entered.begin(), entered.end(), [&](const auto& entry) { return entry.first == settingName; });
    if (found == entered.end()) return;
    const Setting* leaving = found->second;
    entered.erase(found);
    // Leaving a setting that is not applied only shortens the list: with A and B entered, leaving
    // A keeps B in force, while leaving B brings A back.
    if (leaving != manager->mApplySetting) return;
    manager->SetCurApplySetting(entered.empty() ? &manager->defaultSetting : entered.back().second);
}

void FrameManager::Reflect(Engine::Reflector<FrameManager>& r) {
    r.Field("defaultSetting", &FrameManager::defaultSetting).Field("qualitySettings", &FrameManager::qualitySettings);
}

}  // namespace QvTool
