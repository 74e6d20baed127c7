/*
 * Registers each Object in the shared slot table on construction and retires its slot on
 * destruction, recycling indices through a free list. The table, free list and live count change
 * together without a lock.
 */
#include "Engine/Core/Object.h"

#include <vector>

#include "Engine/Core/TypeInfo.h"

namespace Engine {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

std::uint32_t g_live = 0;

}  // namespace

Object::Object() {
    auto& slots = ObjectSlots::slots;
    auto& free = FreeSlots();
    if (slots.empty()) slots.emplace_back();
    if (free.empty()) {
        m_slot = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    } else {
        m_slot = free.back();
        free.pop_back();
    }
    slots[m_slot].object = this;
    m_generation = slots[m_slot].generation;
    ++g_live;
}

Object::~Object() {
    auto& slot = ObjectSlots::slots[m_slot];
    slot.object = nullptr;
    // Must change before the slot is reused: a Ref holding generation 1 then fails Lookup even
    // when a new object occupies the same index with generation 2.
    ++slot.generation;
    FreeSlots().push_back(m_slot);
    --g_live;
}

const TypeInfo& Object::GetType() const { return StaticType(); }

const TypeInfo& Object::StaticType() {
    static const TypeInfo info = TypeInfo::MakeRoot<Object>("Engine.Object");
    return info;
}

std::uint32_t Object::LiveCount() { return g_live; }

}  // namespace Engine
