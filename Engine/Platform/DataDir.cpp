/*
 * Settles on one absolute data folder as text and, as a separate step, makes it. Resolve tries its
 * sources in turn and sends the winner through Absolute; Create takes the resulting string and
 * reports failure in words.
 */
#include "Engine/Platform/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path Home() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return std::filesystem::current_path();
}

std::string Absolute(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    // Normalising works on the text alone: /a/../b/ becomes /b/, and symbolic links stay
    // unresolved. The size test keeps the root / whole.
    std::string text = (absolute.empty() ? path : absolute).lexically_normal().string();
    // "dir/" and "dir" name the same folder; keep one spelling so file paths join cleanly.
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

std::string DataDir::Resolve(const std::string& commandLineDir) {
    if (!commandLineDir.empty()) return Absolute(commandLineDir);
    if (std::string dir = Environment("RULO_DATA_DIR"); !dir.empty()) return Absolute(dir);
    // An unset variable gives an empty path, which is not absolute and so falls through.
    if (std::filesystem::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) return Absolute(xdg / "rulo");
    return Absolute(Home() / ".local" / "share" / "rulo");
}

bool DataDir::Create(const std::string& folder, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    // What exists afterwards decides, so a folder that was already there passes.
    if (std::filesystem::is_directory(folder)) return true;
    error = code ? code.message() : "a file of that name is in the way";
    return false;
}

}  // namespace Engine
