#pragma once
// `rulo --check-assets`: loads every asset once and reports what fails.
//
// Every scene file (Scenes/*.scene.json) is built, without waking anything, and unloaded again;
// every file of a known kind under Resources/ is loaded through Resources (which also loads what
// they refer to, each once); every input script (*.script, anywhere) is parsed; the build list is
// read and each scene it names must have its file.
// Two files that give the same resource path are an error too. Files of no known kind (a README)
// are skipped. Each error is one log line (stderr); a summary line follows. Main thread only, with
// no scene loaded.

#include <string>

namespace Engine::AssetCheck {

/// Checks the assets folder chosen by `commandLineDir` (see Resources::SetAssetsFolder). Returns the
/// exit code: 0 when nothing logged an error, 1 otherwise (a missing folder included). Leaves no
/// scene and no resource loaded.
int Run(const std::string& commandLineDir);

}  // namespace Engine::AssetCheck
