#pragma once
// What the fuzz harnesses share: the game's types registered once, and a private assets folder
// (with an empty build list) and data folder in the temp folder, removed when the process ends.
// Each harness writes its input where its loader looks and calls that loader as the game would.
//
// A harness is one file <Name>Fuzz.cpp defining LLVMFuzzerTestOneInput. scripts/fuzz links one
// with libFuzzer; the replay driver (FuzzReplay.cpp) links them all, each under its own name.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace RuloFuzz {

/// Registers every type and settles the folders; later calls do nothing.
void Boot();
/// The private assets folder.
const std::filesystem::path& AssetsFolder();
/// The private data folder (preferences, Player.log).
const std::filesystem::path& DataFolder();
/// Writes `bytes` to `relative` below the assets folder (folders made as needed) and gives its path.
std::filesystem::path Put(const std::string& relative, std::span<const std::uint8_t> bytes);
/// The input as text, bytes unchanged.
inline std::string Text(const std::uint8_t* data, std::size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }
/// Loads `path` through Resources, then unloads everything, so the next input starts afresh.
void LoadResource(const std::string& path);

}  // namespace RuloFuzz
