// Packed text (Base64 of a length and a gzip stream), and the DES-obfuscated text beside it.

#include <exception>

#include "QvTools/Tools/Extension/QvExtensionPack.h"
#include "QvTools/Tools/Utility/QvTools.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    const std::string text = RuloFuzz::Text(data, size);
    try {
        (void)QvTool::QvExtension::Unzip(text);
    } catch (const std::exception&) {
        // A refusal is the loader's answer to bad input.
    }
    (void)QvTools::Decrypt(text, "rulofuzz");
    return 0;
}
