#pragma once
// A control scheme of an action asset: a name, its binding group and the devices it asks for.
// Stored as read; nothing selects or filters by scheme.

#include <string>
#include <vector>

namespace Engine {

struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;  ///< e.g. "<Gamepad>"
        bool isOptional = false;
        bool isOR = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;
};

}  // namespace Engine
