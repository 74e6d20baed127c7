/*
 * Stores a text as a header, one string object and an end record, and reads it back by parsing the
 * object graph and taking its root.
 */
#include "QvTools/Tools/Load/BinaryObject.h"

#include "QvTools/Tools/Load/NrbfReader.h"
#include "QvTools/Tools/Load/NrbfWriter.h"

namespace QvTool {

std::vector<std::uint8_t> BinaryObject<std::string>::Write(const std::string& text) {
    NrbfWriter out;
    // This id must match the one given to ObjectString, because Read finds the text through the
    // root id.
    out.Header(1);
    out.ObjectString(1, text);
    out.MessageEnd();
    return out.bytes();
}

std::string BinaryObject<std::string>::Read(std::span<const std::uint8_t> bytes) {
    const NrbfGraph graph = NrbfReader::Read(bytes, [](std::string_view) { return false; });
    if (!std::holds_alternative<std::string>(graph.objects.at(graph.rootId)))
        throw NrbfError("binary object file: holds " + graph.RootDescription() + ", not a string");
    return graph.String(graph.rootId);
}

}  // namespace QvTool
