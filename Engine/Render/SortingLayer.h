#pragma once
// SortingLayer: the named layers sprite renderers sort by, in draw order (earlier layers draw
// first). "Default" always exists with id 0; other layers get ids as they are added. Main thread
// only.

#include <string>
#include <vector>

namespace Engine {

struct SortingLayer {
    int id = 0;
    std::string name;

    /// Adds a layer after the existing ones and returns its id; a name already known returns the id
    /// it has.
    static int Add(const std::string& name);
    /// The id of a layer by name; -1 when there is none.
    static int NameToID(const std::string& name);
    /// The name of a layer by id; "" when there is none.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    /// The layer's place in the draw order (0 first); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static std::vector<SortingLayer> layers();
    /// Back to "Default" alone.
    static void Reset();
};

}  // namespace Engine
