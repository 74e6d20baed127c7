// Input action assets (JSON text).

#include "Engine/Input/InputActionAsset.h"
#include "tests/fuzz/FuzzSupport.h"

// Text keeps the given length, so zero bytes inside the input reach the parser too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    (void)Engine::InputActionAsset::FromJson(RuloFuzz::Text(data, size), "fuzz.inputactions");
    return 0;
}
