#pragma once
// `rulo --check-assets`: loads every asset once and reports what fails.
//
// Every scene file (Scenes/*.scene.json) is built, without waking anything, and unloaded again;
// every file of a known kind under Resources/ is loaded through Resources (which also loads what
// they refer to, each once); every input script (*.script, anywhere) is parsed; the build list is
// read and each scene it names must have its file.
// Two files that give the same resource path are an error too. Files of no known kind (a README)
// are skipped. A kind may add a deeper check that only this run makes (AddCheck). Each error is
// one log line (stderr); a summary line follows. Main thread only, with no scene loaded.

#include <functional>
#include <string>

namespace Engine {
class Object;
class TypeInfo;
}  // namespace Engine

namespace Engine::AssetCheck {

/// A deeper check of one loaded resource: it logs an error line for each fault it finds.
using Check = std::function<void(const Object& resource)>;

/// Runs `check` on every loaded resource of `type` or a subclass of it. The layer that owns the
/// type adds its check where it adds the type's loader; adding one for the same type again
/// replaces it.
void AddCheck(const TypeInfo& type, Check check);

/// Checks the assets folder chosen by `commandLineDir` (see Resources::SetAssetsFolder). Returns the
/// exit code: 0 when nothing logged an error, 1 otherwise (a missing folder included). Leaves no
/// scene and no resource loaded.
int Run(const std::string& commandLineDir);

}  // namespace Engine::AssetCheck
