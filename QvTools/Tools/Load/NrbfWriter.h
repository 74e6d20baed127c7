#pragma once
// Builds the bytes of one binary object file, record by record, in MS-NRBF. The writer checks
// nothing about the graph: the caller (a BinaryObject codec) writes the records of its shape in
// order, values straight after the metadata that types them. Integers are little-endian.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "QvTools/Tools/Load/NrbfFormat.h"

namespace QvTool {

/// One member of a class record: its name and type; `className` for SystemClass members.
struct NrbfMember {
    std::string name;
    NrbfBinaryType type = NrbfBinaryType::Primitive;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;
    std::string className;
};

class NrbfWriter {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Int32(std::int32_t value);
    void Int64(std::int64_t value);
    /// A length-prefixed string: 7-bit varint of the UTF-8 byte count, then the bytes.
    void String(std::string_view text);

    /// SerializedStreamHeader: root `rootId`, header id -1, version 1.0.
    void Header(std::int32_t rootId);
    void Library(std::int32_t libraryId, std::string_view name);
    void ObjectString(std::int32_t id, std::string_view text);
    void MemberReference(std::int32_t id);
    void ObjectNull();
    /// `count` nulls in an array: ObjectNullMultiple256 up to 255, else ObjectNullMultiple.
    void NullMultiple(std::int32_t count);
    void MessageEnd() { Record(NrbfRecordType::MessageEnd); }

    /// The metadata of a class record; its member values follow.
    void ClassWithMembersAndTypes(std::int32_t id, std::string_view className, const std::vector<NrbfMember>& members,
                                  std::int32_t libraryId);
    void SystemClassWithMembersAndTypes(std::int32_t id, std::string_view className,
                                        const std::vector<NrbfMember>& members);
    /// A class record that reuses the metadata of object `metadataId`; its member values follow.
    void ClassWithId(std::int32_t id, std::int32_t metadataId);
    /// A one-dimensional BinaryArray of `length` system-class elements; the elements follow.
    void SystemClassArray(std::int32_t id, std::int32_t length, std::string_view elementClassName);
    /// ArraySingleString of `length` slots; the elements (strings, references, null runs) follow.
    void ArraySingleString(std::int32_t id, std::int32_t length);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void ClassInfo(std::int32_t id, std::string_view className, const std::vector<NrbfMember>& members);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace QvTool
