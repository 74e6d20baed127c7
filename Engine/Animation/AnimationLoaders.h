#pragma once
// The Resources loaders of the animation files: ".anim.json" (an AnimationClip) and
// ".controller.json" (an AnimatorController); the formats are in README.md beside this file.
//
// A file that is not valid JSON, or whose top level is not of its form, logs one error line naming
// the file and loads nothing. A bad entry inside (a curve, an event, a state) logs one error line
// naming the file and its JSON path and is left out (a state whose clip cannot load keeps no clip);
// the rest still loads. Main thread only.

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"

namespace Engine {

struct AnimationLoaders {
    /// Registers both loaders with Resources; a repeat call replaces them with themselves.
    static void Install();
    static std::unique_ptr<Object> LoadClip(const std::filesystem::path& file, const std::string& path);
    static std::unique_ptr<Object> LoadController(const std::filesystem::path& file, const std::string& path);
};

}  // namespace Engine
