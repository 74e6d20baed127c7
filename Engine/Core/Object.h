#pragma once
// Base of everything a Ref can point at: scene objects and components.
//
// Every live Object owns one slot of a global table. A slot holds the object's address and a
// generation; destroying the object bumps the generation, so every Ref taken earlier tests false
// from then on and can never reach freed memory.

#include <cstdint>
#include <vector>

namespace Engine {

class TypeInfo;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The slot index and generation a Ref records; index 0 is never used, so a default Ref is empty.
    std::uint32_t slotIndex() const { return m_slot; }
    std::uint32_t slotGeneration() const { return m_generation; }

    virtual const TypeInfo& GetType() const;
    static const TypeInfo& StaticType();

    /// Number of live objects, for tests and benchmarks.
    static std::uint32_t LiveCount();

private:
    std::uint32_t m_slot;
    std::uint32_t m_generation;
};

/// Destroys a scene object (with its children) or a component at the end of the frame (frame
/// step 10), or at the first end of frame at least `delaySeconds` of game time later. Until then it
/// stays alive; after an undelayed Destroy it gets no more Start, per-frame hooks or notices. The
/// final destruction is DestroyImmediate's. Destroying what is already queued or being destroyed,
/// or nullptr, does nothing; a Transform cannot be destroyed alone (an error line). Main thread only.
void Destroy(Object* target, float delaySeconds = 0.0f);

/// Destroys a scene object (with its children) or a component now. Behaviours that are enabled and
/// active get OnDisable, then every behaviour whose Awake ran gets OnDestroy, each walk parent first
/// and depth first in sibling order, components in order; Refs are still true inside those hooks.
/// Then the memory is freed and every Ref to it tests false. Repeat calls, also from inside those
/// hooks, do nothing; nullptr does nothing; a Transform cannot be destroyed alone (an error line).
void DestroyImmediate(Object* target);

namespace ObjectSlots {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

/// The table, owned by Object's constructor and destructor. Slot 0 stays empty (the first object
/// adds it), so that index 0 can stand for "no object". Inline, because every Ref test and every
/// scheduled hook goes through Lookup.
inline std::vector<Slot> slots;

/// The object in `index` when its generation still matches, else nullptr.
inline Object* Lookup(std::uint32_t index, std::uint32_t generation) {
    if (index >= slots.size()) return nullptr;
    const Slot& slot = slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

/// Asks the CPU to start loading the object in `index` (alive or not: a prefetch never faults).
inline void Prefetch(std::uint32_t index) {
    if (index < slots.size()) __builtin_prefetch(slots[index].object);
}

}  // namespace ObjectSlots

}  // namespace Engine
