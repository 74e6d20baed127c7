/*
 * Keeps one process-wide list of weak references to raycasters: enabling appends, disabling
 * erases, so list order is enable order. EventSystem::RaycastAll walks a copy of it.
 */
#include "Engine/Events/BaseRaycaster.h"

#include <climits>

namespace Engine {
namespace {

std::vector<Ref<BaseRaycaster>>& Enabled() {
    static std::vector<Ref<BaseRaycaster>> list;
    return list;
}

}  // namespace

int BaseRaycaster::sortOrderPriority() const { return INT_MIN; }
int BaseRaycaster::renderOrderPriority() const { return INT_MIN; }

std::vector<BaseRaycaster*> BaseRaycaster::allRaycasters() {
    std::vector<BaseRaycaster*> out;
    // References whose raycaster no longer resolves are skipped here, not erased.
    for (const Ref<BaseRaycaster>& r : Enabled())
        if (BaseRaycaster* raycaster = r.Get()) out.push_back(raycaster);
    return out;
}

void BaseRaycaster::Reset() { Enabled().clear(); }

void BaseRaycaster::OnEnable() { Enabled().emplace_back(this); }

void BaseRaycaster::OnDisable() { std::erase(Enabled(), Ref<BaseRaycaster>(this)); }

}  // namespace Engine
