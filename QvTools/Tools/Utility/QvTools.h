#pragma once
// QvTools: the toolkit's global static helpers. Here: instancing a template under a parent with a
// clean local transform, and recursive layer changes.
//
// Instancing wakes the clone (Awake, OnEnable) inside the call, under its parent, when it ends up
// active in the hierarchy; a clone copies its template's own active flag. Every form gives nullptr
// for a missing template (or a clone destroyed while it woke). Main thread only.

#include <concepts>

#include "Engine/Core/SceneObject.h"

struct QvTools {
    /// A clone of `tmpl` under `parent`: local position zero, rotation identity, local scale the
    /// template's own with `keepLocalScale`, else one; with `changeLayer` the whole clone tree takes
    /// the parent's layer. Without a parent the clone is a root of the active scene with the
    /// template's local values, unchanged.
    static Engine::SceneObject* AddSceneObj(Engine::SceneObject* parent, const Engine::SceneObject* tmpl,
                                            bool changeLayer, bool keepLocalScale);
    /// A new empty object ("New Game Object") under `parent`, with local position zero, rotation
    /// identity, scale one and the parent's layer; without a parent a root of the active scene.
    static Engine::SceneObject* AddSceneObj(Engine::SceneObject* parent);

    /// A clone of the template component's object under `parent`, placed as AddSceneObj places it
    /// (`isPreSize` keeps the template's local scale); returns the clone's counterpart of `tmpl`.
    template <std::derived_from<Engine::Component> T>
    static T* AddChild(Engine::Transform* parent, const T* tmpl, bool isChangeLayer, bool isPreSize) {
        return static_cast<T*>(CloneUnder(parent, tmpl, isChangeLayer, true, isPreSize));
    }
    /// The same, resetting the local position and rotation when `resetLocalPR` and otherwise keeping
    /// the template's.
    template <std::derived_from<Engine::Component> T>
    static T* AddChild(Engine::Transform* parent, const T* tmpl, bool changeLayer, bool resetLocalPR,
                       bool keepLocalScale) {
        return static_cast<T*>(CloneUnder(parent, tmpl, changeLayer, resetLocalPR, keepLocalScale));
    }
    /// A sibling clone: under the template's own parent, with the template's local position and
    /// rotation (and local scale with `keepLocalScale`, else one). Pools make their items so.
    template <std::derived_from<Engine::Component> T>
    static T* AddChildByClone(const T* tmpl, bool changeLayer, bool keepLocalScale) {
        if (!tmpl) return nullptr;
        return static_cast<T*>(CloneUnder(tmpl->transform()->parent(), tmpl, changeLayer, false, keepLocalScale));
    }

    /// Sets the layer of `go` and, depth first in sibling order, of every descendant. Nothing for
    /// nullptr.
    static void SetLayer(Engine::SceneObject* go, int layer);

private:
    static Engine::Component* CloneUnder(Engine::Transform* parent, const Engine::Component* tmpl,
                                         bool changeLayer, bool resetLocalPR, bool keepLocalScale);
};
