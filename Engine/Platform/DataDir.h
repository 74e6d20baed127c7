#pragma once
// Where the player's data lives: the preference store, Player.log, export files.
//
// The folder is, in this order of precedence: the --data-dir value; $RULO_DATA_DIR;
// $XDG_DATA_HOME/rulo (only when it is an absolute path, as the XDG rules say); ~/.local/share/rulo
// (home from $HOME, else from the user database). Empty variables count as unset. Callable from any
// thread, but reads the environment, which nobody should change meanwhile.

#include <string>

namespace Engine::DataDir {

/// The absolute data folder for `commandLineDir` (empty when the command line named none).
/// Creates nothing.
std::string Resolve(const std::string& commandLineDir);

/// Creates `folder` and its missing parents. False, with `error` set to the reason, when it cannot
/// be created or exists as something other than a folder; an existing folder is success.
bool Create(const std::string& folder, std::string& error);

}  // namespace Engine::DataDir
