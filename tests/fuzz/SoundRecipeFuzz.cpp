// Synth recipes (.sound.json), loaded through Resources as the game loads them.

#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    RuloFuzz::Put("Resources/Fuzz/soundrecipe.sound.json", {data, size});
    RuloFuzz::LoadResource("Fuzz/soundrecipe");
    return 0;
}
