#pragma once
// BuildList: the scenes of the build, by name, in build-index order.
//
// Read from `<assets>/Scenes/BuildList.json`, written as {"scenes": ["Launch", "Game"]}: index 0 is
// the scene `rulo` starts on. Scene `<Name>` lives in `<assets>/Scenes/<Name>.scene.json`. The list
// is read on first use and again whenever the assets folder changes. A missing or broken list gives
// one error line and counts as empty; a bad entry gives an error line and keeps its index, with a
// name that no request can match (""). Main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class BuildList {
public:
    /// Number of entries, bad ones included.
    static int count();
    /// The name at `index`; "" outside [0, count()) and for a bad entry.
    static const std::string& NameAt(int index);
    /// The first index of `name`; -1 when the list does not hold it.
    static int IndexOf(std::string_view name);
    /// The file of scene `name`, whether or not it exists.
    static std::filesystem::path ScenePath(std::string_view name);
    /// The list file itself.
    static std::filesystem::path ListPath();

    /// Reads the list again now (it is otherwise read once per assets folder).
    static void Reload();

private:
    static const std::vector<std::string>& Names();
};

}  // namespace Engine
