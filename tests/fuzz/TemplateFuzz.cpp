// Templates (.template.json), loaded through Resources as the game loads them.

#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    RuloFuzz::Put("Resources/Fuzz/template.template.json", {data, size});
    RuloFuzz::LoadResource("Fuzz/template");
    return 0;
}
