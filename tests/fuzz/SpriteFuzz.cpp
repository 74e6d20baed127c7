// Sprite data: a PNG when the input starts with PNG's signature, else a sprite description (.sprite.json).

#include <cstring>

#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    const bool png = size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0;
    RuloFuzz::Put(png ? "Resources/Fuzz/sprite.png" : "Resources/Fuzz/sprite.sprite.json", {data, size});
    RuloFuzz::LoadResource("Fuzz/sprite");
    std::error_code ec;
    std::filesystem::remove(RuloFuzz::AssetsFolder() / (png ? "Resources/Fuzz/sprite.png" : "Resources/Fuzz/sprite.sprite.json"), ec);
    return 0;
}
