#pragma once
// HierarchyVersion: a counter that moves whenever the shape or the live set of the scene tree
// changes: an object made or freed, moved to another parent or place among its siblings, a
// component added, replaced or removed, an object's activeInHierarchy or a behaviour's
// isActiveAndEnabled changing. What is derived from a walk of the tree alone (the graphics a
// raycaster answers for) stays valid while it stands still. Main thread only.

#include <cstdint>

namespace Engine {

struct HierarchyVersion {
    static std::uint64_t current() { return s_value; }
    static void Advance() { ++s_value; }

private:
    static inline std::uint64_t s_value = 1;
};

}  // namespace Engine
