#pragma once
// Ref<T>: the one way to keep a scene object or component beyond one call.
//
// A Ref records the target's slot and generation. It tests false once the target is destroyed
// (or when it never had one), and `->` / `*` on such a Ref throw NullReferenceException instead
// of touching freed memory. Copying is cheap; a Ref never owns its target.

#include <compare>
#include <cstdint>
#include <type_traits>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            const Object* object = target;
            m_index = object->slotIndex();
            m_generation = object->slotGeneration();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : m_index(other.slotIndex()), m_generation(other.slotGeneration()) {}

    /// The target, or nullptr when it was destroyed or never set.
    T* Get() const {
        Object* object = ObjectSlots::Lookup(m_index, m_generation);
        return object ? static_cast<T*>(object) : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

    /// True when the Ref never pointed at anything (as opposed to a target that died).
    bool IsEmpty() const { return m_index == 0; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() { m_index = 0; m_generation = 0; }

    std::uint32_t slotIndex() const { return m_index; }
    std::uint32_t slotGeneration() const { return m_generation; }

    /// Two Refs are equal when they name the same target, alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_index == other.slotIndex() && m_generation == other.slotGeneration();
    }
    bool operator==(const T* target) const { return Get() == target; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) throw NullReferenceException("The object of type '" + TypeName() + "' has been destroyed or was never set");
        return *target;
    }
    static std::string TypeName();

    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

/// A Ref to the same target as another type, or an empty Ref when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace Engine

#include "Engine/Core/TypeInfo.h"

template <class T>
std::string Engine::Ref<T>::TypeName() {
    if constexpr (requires { T::StaticType(); }) return T::StaticType().name;
    else return "Object";
}
