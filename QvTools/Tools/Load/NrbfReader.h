#pragma once
// The strict MS-NRBF reader behind the binary object files. It accepts one serialised graph with
// nothing after it, made only of the records our files use (header, libraries, class records with
// members and types or with a metadata id, strings, one-dimensional system-class arrays, string
// arrays, references, nulls and the end marker), primitive members of Int32 or Int64, and only
// classes whose name `isAcceptedClass` allows. Every length, count and id is checked against the
// buffer and the limits in NrbfFormat.h; anything else throws NrbfError. Nothing the file names
// is ever created: the result is a table of names and values (NrbfGraph). Any thread.

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include "QvTools/Tools/Load/NrbfByteReader.h"
#include "QvTools/Tools/Load/NrbfFormat.h"
#include "QvTools/Tools/Load/NrbfGraph.h"

namespace QvTool {

class NrbfReader {
public:
    using ClassFilter = bool (*)(std::string_view className);

    static NrbfGraph Read(std::span<const std::uint8_t> bytes, ClassFilter isAcceptedClass);

private:
    struct MemberType {
        NrbfBinaryType type = NrbfBinaryType::Primitive;
        NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;
    };
    struct Metadata {
        std::string name;
        std::vector<std::string> memberNames;
        std::vector<MemberType> memberTypes;
    };

    NrbfReader(std::span<const std::uint8_t> bytes, ClassFilter isAcceptedClass)
        : in_(bytes), accepted_(isAcceptedClass), size_(bytes.size()) {}

    void ReadHeader();
    void ReadLibrary();
    NrbfRecordType ReadRecordType();
    /// An object record whose type byte was read; stores it under its id and returns the id.
    std::int32_t ReadObject(NrbfRecordType type, int depth);
    std::int32_t ReadClass(NrbfRecordType type, int depth);
    Metadata ReadMetadata();
    NrbfValue ReadMember(const MemberType& type, int depth);
    /// A value written as a record (inline object, reference, null); a null run gives its count.
    NrbfValue ReadRecordValue(int depth, std::int32_t* nullRun);
    std::int32_t ReadArray(NrbfRecordType type, int depth);
    void Store(std::int32_t id, NrbfGraph::Object object);

    NrbfByteReader in_;
    ClassFilter accepted_;
    std::size_t size_;
    NrbfGraph graph_;
    std::map<std::int32_t, Metadata> metadata_;
    std::set<std::int32_t> libraries_;
};

}  // namespace QvTool
