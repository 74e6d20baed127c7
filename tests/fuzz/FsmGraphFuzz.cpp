// State graphs (.fsm.json), loaded through Resources as the game loads them.

#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    RuloFuzz::Put("Resources/Fuzz/fsmgraph.fsm.json", {data, size});
    RuloFuzz::LoadResource("Fuzz/fsmgraph");
    return 0;
}
