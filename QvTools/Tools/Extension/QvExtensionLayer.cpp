#include "QvTools/Tools/Extension/QvExtensionLayer.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Renderer.h"

namespace QvTool::QvExtension {

bool Contains(int layerMask, int layer) {
    // A shift by 32 or more (or a negative one) is undefined; such a layer is in no mask.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

bool Contains(int layerMask, const Engine::SceneObject* go) { return go && Contains(layerMask, go->layer); }

bool Contains(int layerMask, const Engine::Component* com) {
    return com && Contains(layerMask, com->sceneObject());
}

bool Equal(const Engine::SortingLayer& sortingLayer, int id) { return sortingLayer.id == id; }

bool Equal(const Engine::SortingLayer& sortingLayer, const Engine::Renderer* sr) {
    return sr && sortingLayer.id == sr->sortingLayerID();
}

bool HasTrue(std::span<const std::function<bool()>> func) {
    for (const auto& predicate : func) {
        if (predicate && predicate()) return true;
    }
    return false;
}

}  // namespace QvTool::QvExtension
