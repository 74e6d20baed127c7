#include "Engine/Core/Object.h"

#include <vector>

#include "Engine/Core/TypeInfo.h"

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 stays empty so that index 0 can stand for "no object".
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

std::uint32_t g_live = 0;

}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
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
    auto& slot = Slots()[m_slot];
    slot.object = nullptr;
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

Object* ObjectSlots::Lookup(std::uint32_t index, std::uint32_t generation) {
    auto& slots = Slots();
    if (index == 0 || index >= slots.size()) return nullptr;
    const Slot& slot = slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace Engine
