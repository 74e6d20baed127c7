/*
 * Finds theme records by scanning tableTheme from the first row, so when two records share a name
 * the earlier one wins.
 */
#include "Script/Theme/ThemeConfig.h"

#include "Engine/Core/Debug.h"

namespace Rulo {

ThemeInfo ThemeConfig::GetInfo(const std::string& id) const {
    for (int i = 0; i < tableTheme.Count(); ++i) {
        ThemeInfo info = tableTheme[i];
        if (info.name == id) return info;
    }
    Engine::Debug::LogError("Don't find " + id, this);
    return {};
}

// The same scan as GetInfo but without the error log, for ids that may be absent.
bool ThemeConfig::HasInfo(const std::string& id) const {
    for (int i = 0; i < tableTheme.Count(); ++i) {
        if (tableTheme[i].name == id) return true;
    }
    return false;
}

void ThemeConfig::Reflect(Engine::Reflector<ThemeConfig>& r) { r.Field("tableTheme", &ThemeConfig::tableTheme); }

}  // namespace Rulo
