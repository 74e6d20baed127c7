/*
 * Keeps the layers in one shared vector whose order is the draw order, so a layer's id and its
 * place are separate values. Add appends under the next id, the lookups scan the vector, and Reset
 * swaps in a fresh registry.
 */
#include "Engine/Render/SortingLayer.h"

#include <algorithm>

namespace Engine {

namespace {
struct Registry {
    std::vector<SortingLayer> layers{{0, "Default"}};
    int nextId = 1;
};

Registry& R() {
    static Registry registry;
    return registry;
}

const SortingLayer* ById(int id) {
    for (const SortingLayer& l : R().layers)
        if (l.id == id) return &l;
    return nullptr;
}
}  // namespace

int SortingLayer::Add(const std::string& name) {
    // Zero is a real id, that of "Default", so the test is >= 0; a plain truth test would add
    // "Default" a second time.
    if (int id = NameToID(name); id >= 0) return id;
    const int id = R().nextId++;
    R().layers.push_back({id, name});
    return id;
}

int SortingLayer::NameToID(const std::string& name) {
    for (const SortingLayer& l : R().layers)
        if (l.name == name) return l.id;
    return -1;
}

std::string SortingLayer::IDToName(int id) {
    const SortingLayer* layer = ById(id);
    return layer ? layer->name : std::string();
}

bool SortingLayer::IsValid(int id) { return ById(id) != nullptr; }

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = R().layers;
    auto it = std::find_if(layers.begin(), layers.end(), [id](const SortingLayer& l) { return l.id == id; });
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

std::vector<SortingLayer> SortingLayer::layers() { return R().layers; }

// Numbering restarts at 1 too, so an id kept from before may name a different layer afterwards.
void SortingLayer::Reset() { R() = Registry(); }

}  // namespace Engine
