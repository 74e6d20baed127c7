// The binary object reader (MS-NRBF): the raw graph, a stored text, and the local-space info file.

#include <exception>
#include <string_view>

#include "QvTools/Tools/Load/BinaryObject.h"
#include "QvTools/Tools/Load/NrbfReader.h"
#include "QvTools/Tools/Load/_LocalDataMainLocalSpaceInfo.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    const std::span<const std::uint8_t> bytes(data, size);
    // Each reader throws NrbfError (or ArgumentException) for what it refuses.
    try {
        (void)QvTool::NrbfReader::Read(bytes, [](std::string_view) { return true; });
    } catch (const std::exception&) {
    }
    try {
        (void)QvTool::BinaryObject<std::string>::Read(bytes);
    } catch (const std::exception&) {
    }
    try {
        (void)QvTool::BinaryObject<QvTool::_LocalDataMainLocalSpaceInfo>::Read(bytes);
    } catch (const std::exception&) {
    }
    return 0;
}
