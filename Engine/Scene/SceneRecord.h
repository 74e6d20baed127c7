#pragma once
// The data of one scene, kept by SceneManager and reached by Scene handles and by the objects in it.
// Engine-internal: code above the engine uses Scene and SceneManager.

#include <string>
#include <vector>

namespace Engine {

class Transform;

struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = true;
    /// The root objects' transforms, in order.
    std::vector<Transform*> roots;
};

}  // namespace Engine
