// Rich text (tags in Text strings).

#include "Engine/UI/RichText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    (void)Engine::RichText::Parse(RuloFuzz::Text(data, size), true);
    return 0;
}
