#pragma once
// Asset: the base of data assets, reflected objects that live outside every scene.
//
// A data asset is authored as `{"type": "<full name>", "<field>": ...}` under Assets/Resources/ and
// loaded once by Resources::Load; the asset cache owns it until Resources::UnloadAll (or a change of
// assets folder), so Refs to it stay true for the whole run. It gets no lifecycle hooks, is never
// found by scene searches, and Destroy ignores it. Subclasses declare ENGINE_TYPE with their full
// name and list their fields in Reflect; fields keep their in-class defaults unless the file sets
// them. Main thread only.

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeInfo.h"

namespace Engine {

class Asset : public Object {
    ENGINE_TYPE(Asset, "Engine.Asset", Object)
public:
    ~Asset() override;

    /// The last part of its resource path ("GlobalParams" for "Config/GlobalParams").
    std::string name;

protected:
    Asset() = default;
};

}  // namespace Engine
