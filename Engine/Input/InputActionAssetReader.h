#pragma once
// Reads an action asset from its JSON text (the format is in Engine/Input/README.md); see
// InputActionAsset::FromJson for what happens on faults.

#include <memory>
#include <string>

namespace Engine {

class InputActionAsset;

struct InputActionAssetReader {
    /// Never null and never throws; faults are logged as error lines.
    static std::unique_ptr<InputActionAsset> Read(const std::string& json, const std::string& source);
};

}  // namespace Engine
