#pragma once
// Layer masks, sorting layers and multicast predicates. A layer mask is an int with bit (1 << layer)
// per layer, as the physics queries take it. Main thread only (objects and renderers).

#include <functional>
#include <span>

#include "Engine/Render/SortingLayer.h"

namespace Engine {
class Component;
class Renderer;
class SceneObject;
}  // namespace Engine

namespace QvTool::QvExtension {

/// Whether the mask's bit for `layer` is set; false for an empty mask and for a layer outside
/// 0..31.
bool Contains(int layerMask, int layer);
/// The same for the layer of the object, or of the component's object; false for nullptr.
bool Contains(int layerMask, const Engine::SceneObject* go);
bool Contains(int layerMask, const Engine::Component* com);

/// Whether the sorting layer's id equals `id`, or the renderer's sorting-layer id (false for a
/// missing renderer).
bool Equal(const Engine::SortingLayer& sortingLayer, int id);
bool Equal(const Engine::SortingLayer& sortingLayer, const Engine::Renderer* sr);

/// Calls the predicates in order and returns true at the first that gives true (later ones are not
/// called); false when none does or there are none. Empty functions are skipped.
bool HasTrue(std::span<const std::function<bool()>> func);

}  // namespace QvTool::QvExtension
