#pragma once
// Base of everything a Ref can point at: scene objects and components.
//
// Every live Object owns one slot of a global table. A slot holds the object's address and a
// generation; destroying the object bumps the generation, so every Ref taken earlier tests false
// from then on and can never reach freed memory.

#include <cstdint>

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

namespace ObjectSlots {
/// The object in `index` when its generation still matches, else nullptr.
Object* Lookup(std::uint32_t index, std::uint32_t generation);
}

}  // namespace Engine
