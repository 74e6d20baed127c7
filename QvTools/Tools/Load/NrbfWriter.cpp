/*
 * Appends the records of one binary object file to a growing byte buffer. A record method writes
 * its type byte and then its fields, in the order NrbfReader consumes them. A caller starts with
 * Header, writes a Library before a class that names it, follows class and array records with
 * their values, and finishes with MessageEnd; nothing already written is patched later.
 */
#include "QvTools/Tools/Load/NrbfWriter.h"

namespace QvTool {

void NrbfWriter::Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Low byte first, shifting an unsigned copy so that negative values keep their bit pattern:
    // 300 gives 2C 01 00 00 and -1 gives FF FF FF FF.
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void NrbfWriter::Int64(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void NrbfWriter::String(std::string_view text) {
    std::uint64_t length = text.size();
    // Seven bits per byte, lowest first, with the top bit set while more follow: length 300 gives
    // AC 02. The do loop runs at least once, so an empty string still writes its 0 length byte.
    do {
        std::uint8_t group = length & 0x7Fu;
        length >>= 7;
        if (length) group |= 0x80u;
        Byte(group);
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NrbfWriter::Header(std::int32_t rootId) {
    Record(NrbfRecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
    Record(NrbfRecordType::BinaryLibrary);
    Int32(libraryId);
    String(name);
}

void NrbfWriter::ObjectString(std::int32_t id, std::string_view text) {
    Record(NrbfRecordType::BinaryObjectString);
    Int32(id);
    String(text);
}

void NrbfWriter::MemberReference(std::int32_t id) {
    Record(NrbfRecordType::MemberReference);
    Int32(id);
}

void NrbfWriter::ObjectNull() { Record(NrbfRecordType::ObjectNull); }

void NrbfWriter::NullMultiple(std::int32_t count) {
    // The short form holds the count in one byte, so 255 is its last value and 256 goes to the
    // Int32 form. `count` must be at least 1, as the reader refuses an empty run.
    if (count < 256) {
        Record(NrbfRecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Record(NrbfRecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void NrbfWriter::ClassInfo(std::int32_t id, std::string_view className, const std::vector<NrbfMember>& members) {
    Int32(id);
    String(className);
    Int32(static_cast<std::int32_t>(members.size()));
    // Names, type bytes and extra type data go out as three separate blocks, the layout
    // ReadMetadata expects.
    for (const NrbfMember& m : members) String(m.name);
    for (const NrbfMember& m : members) Byte(static_cast<std::uint8_t>(m.type));
    for (const NrbfMember& m : members) {
        switch (m.type) {
        case NrbfBinaryType::Primitive:
            Byte(static_cast<std::uint8_t>(m.primitive));
            break;
        case NrbfBinaryType::SystemClass:
            String(m.className);
            break;
        case NrbfBinaryType::String:
        case NrbfBinaryType::StringArray:
            break;
        }
    }
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t id, std::string_view className,
                                          const std::vector<NrbfMember>& members, std::int32_t libraryId) {
    Record(NrbfRecordType::ClassWithMembersAndTypes);
    ClassInfo(id, className, members);
    Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(std::int32_t id, std::string_view className,
                                                const std::vector<NrbfMember>& members) {
    Record(NrbfRecordType::SystemClassWithMembersAndTypes);
    ClassInfo(id, className, members);
}

// `metadataId` must be the id of an earlier class record that spelled out its members; the id of
// another ClassWithId record is unknown to the reader.
void NrbfWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    Record(NrbfRecordType::ClassWithId);
    Int32(id);
    Int32(metadataId);
}

void NrbfWriter::SystemClassArray(std::int32_t id, std::int32_t length, std::string_view elementClassName) {
    Record(NrbfRecordType::BinaryArray);
    Int32(id);
    Byte(kNrbfSingleArray);
    Int32(1);
    Int32(length);
    Byte(static_cast<std::uint8_t>(NrbfBinaryType::SystemClass));
    String(elementClassName);
}

void NrbfWriter::ArraySingleString(std::int32_t id, std::int32_t length) {
    Record(NrbfRecordType::ArraySingleString);
    Int32(id);
    Int32(length);
}

}  // namespace QvTool
