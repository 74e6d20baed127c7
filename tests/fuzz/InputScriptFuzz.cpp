// Input scripts (--script files).

#include "Engine/Platform/Script/InputScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    // Parsed straight from memory; nothing here catches, so an exception leaving Parse would end
    // the run.
    const Engine::InputScript script = Engine::InputScript::Parse(RuloFuzz::Text(data, size), "fuzz.script");
    (void)script.frameCount();
    return 0;
}
