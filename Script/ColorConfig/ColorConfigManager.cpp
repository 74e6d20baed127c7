#include "Script/ColorConfig/ColorConfigManager.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Debug.h"

namespace Rulo {
namespace {

ColorUnit RandomPair(const Engine::Ref<ColorConfig>& config, const char* field, const Engine::Object* context) {
    if (!config) {
        Engine::Debug::LogError(std::string("ColorConfigManager: no ") + field + "; using the default pair", context);
        return {};
    }
    return config->GetRandomColorUnit();
}

}  // namespace

// Pieces may be built before any Start runs (a root activated while the scene wakes), so the pairs
// are drawn as soon as the manager wakes with its configs; one added by code draws when it starts.
void ColorConfigManager::Init() {
    if (itemBGConfig && backgroundConfig) {
        RefreshColorConfig();
        m_drawn = true;
    }
}

void ColorConfigManager::Start() {
    if (!m_drawn) RefreshColorConfig();
    m_drawn = true;
}

void ColorConfigManager::RefreshColorConfig() {
    curItemColorUnit = RandomPair(itemBGConfig, "itemBGConfig", this);
    curBackColorUnit = RandomPair(backgroundConfig, "backgroundConfig", this);
}

Engine::Color ColorConfigManager::GetItemBgColor(int num) const {
    return ColorConfig::InterpolateColors(curItemColorUnit, MaxNum(), num);
}

int ColorConfigManager::MaxNum() {
    const int max = maxNumSource ? maxNumSource() : 0;
    return max > 0 ? max : DefaultMaxNum;
}

void ColorConfigManager::OnColorValueChange() { Notify(listItems, curItemColorUnit); }

void ColorConfigManager::OnColorBackChange() { Notify(listBgs, curBackColorUnit); }

void ColorConfigManager::Notify(const std::vector<Listener>& list, const ColorUnit& unit) {
    // A listener may leave the list while it is told.
    const std::vector<Listener> snapshot = list;
    for (const Listener& l : snapshot) {
        if (l.owner && l.change) l.change->RefreshColor(unit);
    }
}

void ColorConfigManager::AddListener(std::vector<Listener>& list, Engine::Component* owner, IColorChange* change) {
    RemoveListener(list, change);
    list.push_back({Engine::Ref<Engine::Component>(owner), change});
}

void ColorConfigManager::RemoveListener(std::vector<Listener>& list, const IColorChange* change) {
    std::erase_if(list, [change](const Listener& l) { return l.change == change || !l.owner; });
}

void ColorConfigManager::ResetRun() {
    listItems.clear();
    listBgs.clear();
    maxNumSource = nullptr;
}

void ColorConfigManager::Reflect(Engine::Reflector<ColorConfigManager>& r) {
    r.Field("backgroundConfig", &ColorConfigManager::backgroundConfig)
        .Field("itemBGConfig", &ColorConfigManager::itemBGConfig)
        .Method("OnColorValueChange", &ColorConfigManager::OnColorValueChange)
        .Method("OnColorBackChange", &ColorConfigManager::OnColorBackChange);
}

}  // namespace Rulo
