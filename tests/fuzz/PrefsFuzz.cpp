// The preference file: the input is the SQLite store, opened, read, written and closed; whatever
// the store sets aside is removed afterwards.

#include <fstream>

#include "Engine/Prefs/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    const std::filesystem::path folder = RuloFuzz::DataFolder() / "prefs-fuzz";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::PlayerPrefs::Open(file.string());
    (void)Engine::PlayerPrefs::GetInt("a");
    (void)Engine::PlayerPrefs::GetFloat("b");
    (void)Engine::PlayerPrefs::GetString("c");
    Engine::PlayerPrefs::SetString("c", "fuzz");
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
