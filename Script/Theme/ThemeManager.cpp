/*
 * Chooses a theme index, at random or by request, and passes it to MakeCurrent, the one place that
 * sets a new theme and raises onThemeChange.
 */
#include "Script/Theme/ThemeManager.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"
#include "Script/Theme/ModelTheme.h"
#include "Script/Theme/StaticTheme.h"

namespace Rulo {

void ThemeManager::Init() { ReLoadTheme(); }

void ThemeManager::ReLoadTheme() {
    if (isInitTheme) return;
    // Set before the pick, so a listener that calls ReLoadTheme during the event doesn't start a
    // second one.
    isInitTheme = true;
    _Refresh();
}

void ThemeManager::Refresh(int index) {
    const int count = StaticTheme::instance().Count();
    if (index < 0 || index >= count) {
        Engine::Debug::LogError("ThemeManager.Refresh: no theme at index " + std::to_string(index), this);
        return;
    }
    MakeCurrent(index);
}

void ThemeManager::_Refresh() {
    const int index = QvTool::QvExtension::RandomIndex(StaticTheme::instance().Count(), curIndex);
    // A negative index means no pick, and the current theme stays.
    if (index < 0) return;
    MakeCurrent(index);
}

void ThemeManager::RefreshTheme() {
    if (isFirstGame) {
        isFirstGame = false;
        return;
    }
    if (ThemeManager* manager = instance()) manager->_Refresh();
}

void ThemeManager::TestTheme() {
    if (curIndex >= 0 && curIndex < StaticTheme::instance().Count()) MakeCurrent(curIndex);
}

ModelTheme* ThemeManager::CurTheme() {
    // Called for its side effect: setting up a manager can pick a theme, so curTheme is read
    // afterwards.
    if (!HasInstance()) instance();
    return curTheme;
}

// Clears the static state only; an existing manager keeps its curIndex and isInitTheme.
// Recolourers that are already enabled lose their subscription until they are enabled again.
void ThemeManager::ResetRun() {
    onThemeChange.Clear();
    curTheme = nullptr;
    CurInfo = {};
    isFirstGame = true;
}

// Doesn't check the upper bound itself, so index must be a valid row.
void ThemeManager::MakeCurrent(int index) {
    const std::string id = StaticTheme::instance().allID()[static_cast<std::size_t>(index)];
    curTheme = StaticTheme::GetModel(id);
    if (config) {
        CurInfo = config->GetInfo(id);
    } else {
        Engine::Debug::LogError("Don't find " + id, this);
        CurInfo = {};
    }
    // Raised last, because listeners read the theme through CurTheme() and must find the new one.
    if (!onThemeChange.empty()) onThemeChange.Invoke();
}

void ThemeManager::Reflect(Engine::Reflector<ThemeManager>& r) {
    r.Field("config", &ThemeManager::config)
        .Method("TestTheme", &ThemeManager::TestTheme)
        .Method("Refresh", &ThemeManager::Refresh);
}

}  // namespace Rulo
