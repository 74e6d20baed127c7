#include "Engine/Render/RenderAssets.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
// Never destroyed: assets must not outlive the slot table they are registered in.
std::vector<std::unique_ptr<Asset>>& Held() {
    static auto* held = new std::vector<std::unique_ptr<Asset>>;
    return *held;
}
}  // namespace

void RenderAssets::Keep(std::unique_ptr<Asset> asset) { Held().push_back(std::move(asset)); }

void RenderAssets::Release(const Asset* asset) {
    auto& held = Held();
    auto it = std::find_if(held.begin(), held.end(), [asset](const auto& a) { return a.get() == asset; });
    if (it == held.end()) return;
    std::unique_ptr<Asset> freed = std::move(*it);
    held.erase(it);
}

int RenderAssets::count() { return static_cast<int>(Held().size()); }

void RenderAssets::Reset() {
    // Moved out first: freeing one asset may release another.
    std::vector<std::unique_ptr<Asset>> freed = std::move(Held());
    Held().clear();
}

}  // namespace Engine
