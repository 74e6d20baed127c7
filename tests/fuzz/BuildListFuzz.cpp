// The build list (Scenes/BuildList.json); the empty list is put back afterwards.

#include <string_view>

#include "Engine/Scene/BuildList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    RuloFuzz::Put("Scenes/BuildList.json", {data, size});
    Engine::BuildList::Reload();
    // Looks up each listed name again, so reading by index and searching by name both run on the
    // input's entries.
    for (int i = 0; i < Engine::BuildList::count(); ++i) (void)Engine::BuildList::IndexOf(Engine::BuildList::NameAt(i));
    constexpr std::string_view kEmpty = R"({"scenes": []})";
    RuloFuzz::Put("Scenes/BuildList.json", {reinterpret_cast<const std::uint8_t*>(kEmpty.data()), kEmpty.size()});
    // Boot writes the empty list only once, so without this reload the next input would start from
    // this one's scenes.
    Engine::BuildList::Reload();
    return 0;
}
