#pragma once
// LocalDataClassInfo: one record of a prepared save slot: the record key without slot suffix and
// the record's save text. Serialisable, so prepared slots can be stored with a scene.
// Main thread only.
// Developer tooling, built where RULO_SAVE_TOOLS is on (not in release builds).

#include <string>

#include "Engine/Core/Reflector.h"

namespace QvTool {

struct LocalDataClassInfo {
    std::string className;
    std::string jsonText;

    /// Stores jsonText under className in the current slot (LocalTools::SetLocalData, which also
    /// stamps the current slot's save time with the time now). Not flushed.
    void OverrideToDefault() const;

    /// Fields "className", "jsonText".
    static void Reflect(Engine::Reflector<LocalDataClassInfo>& r);
};

}  // namespace QvTool
