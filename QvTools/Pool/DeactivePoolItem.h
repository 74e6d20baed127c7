#pragma once
// DeactivePoolItem: an item of a DeactivePool that hands itself back when it is switched off.
//
// When the component stops being enabled and active (its object or a parent deactivated, itself
// disabled or destroyed) it calls its pool's DespawnItem, so an item becomes spare by simply being
// switched off. Switching-offs the pool makes itself (hiding, destroying) are not handed back a
// second time. Main thread only.

#include "Engine/Core/Behaviour.h"

namespace QvTool {

class DeactivePool;

class DeactivePoolItem : public Engine::Behaviour {
    ENGINE_TYPE(DeactivePoolItem, "QvTool.DeactivePoolItem", Engine::Behaviour)
public:
    /// The pool that made it; set when it joins, cleared when the pool ends. nullptr for an item
    /// that belongs to no pool (a template, a hand-placed copy).
    DeactivePool* pool = nullptr;

    void Init(DeactivePool* value) { pool = value; }

protected:
    void OnDisable() override;
};

}  // namespace QvTool
