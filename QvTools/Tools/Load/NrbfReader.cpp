/*
 * Decodes one binary object file into an NrbfGraph in a single forward pass. Read takes the
 * header, then hands top-level records to ReadLibrary or ReadObject until the end marker; class
 * and array records pull in their own values, which may be further records written inline, so the
 * calls recurse. They share the byte position, the objects by id, the class metadata that later
 * records reuse, and the library ids seen. Libraries and metadata must come before the records
 * that name them, while references between objects may point forward.
 */
#include "QvTools/Tools/Load/NrbfReader.h"

#include <algorithm>

namespace QvTool {

namespace {

std::string Hex(std::uint8_t b) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[b >> 4], kDigits[b & 15]};
}

}  // namespace

NrbfGraph NrbfReader::Read(std::span<const std::uint8_t> bytes, ClassFilter isAcceptedClass) {
    NrbfReader reader(bytes, isAcceptedClass);
    if (bytes.size() > kNrbfMaxFileBytes) reader.in_.Fail("file too large");
    reader.ReadHeader();
    for (;;) {
        const NrbfRecordType type = reader.ReadRecordType();
        if (type == NrbfRecordType::MessageEnd) break;
        if (type == NrbfRecordType::BinaryLibrary)
            reader.ReadLibrary();
        else
            reader.ReadObject(type, 0);
    }
    if (!reader.in_.AtEnd()) reader.in_.Fail("data after the end of the graph");
    // Objects may come in any order, so the root can be looked for only once all records are in. A
    // header with root id 0 fails here too, because Store refuses that id.
    if (!reader.graph_.objects.contains(reader.graph_.rootId)) reader.in_.Fail("the root object is missing");
    // `graph_` is a member, not a local, so without the move the return would copy the whole
    // graph.
    return std::move(reader.graph_);
}

void NrbfReader::ReadHeader() {
    if (ReadRecordType() != NrbfRecordType::SerializedStreamHeader) in_.Fail("missing stream header");
    graph_.rootId = in_.ReadInt32();
    in_.ReadInt32();  // header id: any
    const std::int32_t major = in_.ReadInt32();
    const std::int32_t minor = in_.ReadInt32();
    if (major != 1 || minor != 0) in_.Fail("unsupported format version");
}

NrbfRecordType NrbfReader::ReadRecordType() {
    const std::uint8_t b = in_.ReadByte();
    switch (static_cast<NrbfRecordType>(b)) {
    case NrbfRecordType::SerializedStreamHeader:
    case NrbfRecordType::ClassWithId:
    case NrbfRecordType::SystemClassWithMembersAndTypes:
    case NrbfRecordType::ClassWithMembersAndTypes:
    case NrbfRecordType::BinaryObjectString:
    case NrbfRecordType::BinaryArray:
    case NrbfRecordType::MemberReference:
    case NrbfRecordType::ObjectNull:
    case NrbfRecordType::MessageEnd:
    case NrbfRecordType::BinaryLibrary:
    case NrbfRecordType::ObjectNullMultiple256:
    case NrbfRecordType::ObjectNullMultiple:
    case NrbfRecordType::ArraySingleString:
        return static_cast<NrbfRecordType>(b);
    }
    in_.Fail("unsupported record type " + Hex(b));
}

void NrbfReader::ReadLibrary() {
    const std::int32_t id = in_.ReadInt32();
    in_.ReadString();  // any library name
    if (!libraries_.insert(id).second) in_.Fail("library id " + std::to_string(id) + " used twice");
}

void NrbfReader::Store(std::int32_t id, NrbfGraph::Object object) {
    if (id == 0) in_.Fail("object id 0");
    // emplace leaves an existing entry alone and reports it, so a repeated id is an error, not an
    // overwrite. Negative ids are accepted; the codec gives them to inline entries.
    if (!graph_.objects.emplace(id, std::move(object)).second) in_.Fail("object id " + std::to_string(id) + " used twice");
}

std::int32_t NrbfReader::ReadObject(NrbfRecordType type, int depth) {
    // Top-level records have depth 0 and each inline level adds 1, so level 8 is still read and
    // level 9 throws; this bounds the recursion through ReadClass and ReadArray.
    if (depth > kNrbfMaxInlineDepth) in_.Fail("records nested too deeply");
    switch (type) {
    case NrbfRecordType::ClassWithId:
    case NrbfRecordType::SystemClassWithMembersAndTypes:
    case NrbfRecordType::ClassWithMembersAndTypes:
        return ReadClass(type, depth);
    case NrbfRecordType::BinaryObjectString: {
        const std::int32_t id = in_.ReadInt32();
        Store(id, in_.ReadString());
        return id;
    }
    case NrbfRecordType::BinaryArray:
    case NrbfRecordType::ArraySingleString:
        return ReadArray(type, depth);
    default:
        in_.Fail("a " + Hex(static_cast<std::uint8_t>(type)) + " record where an object belongs");
    }
}

NrbfReader::Metadata NrbfReader::ReadMetadata() {
    Metadata meta;
    meta.name = in_.ReadString();
    if (!accepted_(meta.name)) in_.Fail("class " + meta.name + " is not accepted here");
    // A name takes at least one byte, so a count beyond the bytes left cannot be true: with 40
    // bytes left the limit is 40, not 256.
    const std::int32_t count = in_.ReadCount(std::min<std::int64_t>(kNrbfMaxMembers, in_.remaining()), "member count");
    for (std::int32_t i = 0; i < count; ++i) meta.memberNames.push_back(in_.ReadString());
    meta.memberTypes.resize(count);
    for (MemberType& member : meta.memberTypes) {
        const std::uint8_t b = in_.ReadByte();
        switch (static_cast<NrbfBinaryType>(b)) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::String:
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::StringArray:
            member.type = static_cast<NrbfBinaryType>(b);
            break;
        default:
            in_.Fail("unsupported member type " + Hex(b));
        }
    }
    // The extra type data comes in a block after all the type bytes, hence a second loop: a
    // primitive code or a class name, and nothing for String and StringArray.
    for (MemberType& member : meta.memberTypes) {
        if (member.type == NrbfBinaryType::Primitive) {
            const std::uint8_t b = in_.ReadByte();
            if (b != static_cast<std::uint8_t>(NrbfPrimitiveType::Int32) &&
                b != static_cast<std::uint8_t>(NrbfPrimitiveType::Int64))
                in_.Fail("unsupported primitive type " + Hex(b));
            member.primitive = static_cast<NrbfPrimitiveType>(b);
        } else if (member.type == NrbfBinaryType::SystemClass) {
            const std::string className = in_.ReadString();
            if (!accepted_(className)) in_.Fail("member class " + className + " is not accepted here");
        }
    }
    return meta;
}

std::int32_t NrbfReader::ReadClass(NrbfRecordType type, int depth) {
    const std::int32_t id = in_.ReadInt32();
    Metadata meta;
    if (type == NrbfRecordType::ClassWithId) {
        const auto it = metadata_.find(in_.ReadInt32());
        if (it == metadata_.end()) in_.Fail("class metadata id unknown");
        meta = it->second;
    } else {
        meta = ReadMetadata();
        // Only this record type carries a library id after its metadata. The && skips the read for
        // a system class, where those four bytes already belong to what follows.
        if (type == NrbfRecordType::ClassWithMembersAndTypes && !libraries_.contains(in_.ReadInt32()))
            in_.Fail("class " + meta.name + " names an unknown library");
    }
    NrbfClass record{meta.name, meta.memberNames, {}};
    for (const MemberType& member : meta.memberTypes) record.values.push_back(ReadMember(member, depth));
    // Kept only after the values are read, so a class written inline in this one cannot reuse its
    // metadata. A ClassWithId record adds no entry: later records must name the id of the record
    // that spelled the members out.
    if (type != NrbfRecordType::ClassWithId) metadata_.emplace(id, std::move(meta));
    Store(id, std::move(record));
    return id;
}

NrbfValue NrbfReader::ReadMember(const MemberType& type, int depth) {
    // The record found is not compared with the declared type; that is left to the codec's lookups
    // in the graph. Passing nullptr refuses null runs, since one member takes one value.
    if (type.type != NrbfBinaryType::Primitive) return ReadRecordValue(depth, nullptr);
    if (type.primitive == NrbfPrimitiveType::Int32) return {NrbfValue::Kind::Int32, in_.ReadInt32(), 0};
    return {NrbfValue::Kind::Int64, in_.ReadInt64(), 0};
}

NrbfValue NrbfReader::ReadRecordValue(int depth, std::int32_t* nullRun) {
    NrbfRecordType type = ReadRecordType();
    while (type == NrbfRecordType::BinaryLibrary) {
        ReadLibrary();
        type = ReadRecordType();
    }
    switch (type) {
    case NrbfRecordType::MemberReference: {
        const std::int32_t id = in_.ReadInt32();
        if (id == 0) in_.Fail("reference to object id 0");
        return {NrbfValue::Kind::Reference, 0, id};
    }
    case NrbfRecordType::ObjectNull:
        return {};
    case NrbfRecordType::ObjectNullMultiple256:
    case NrbfRecordType::ObjectNullMultiple:
        if (!nullRun) in_.Fail("a run of nulls outside an array");
        *nullRun = type == NrbfRecordType::ObjectNullMultiple256 ? in_.ReadByte()
                                                                 : in_.ReadCount(kNrbfMaxArrayLength, "null count");
        // ReadArray takes a count of 0 to mean that no run was read, so an empty run would end up
        // as one null element.
        if (*nullRun == 0) in_.Fail("an empty run of nulls");
        return {};
    default:
        return {NrbfValue::Kind::Reference, 0, ReadObject(type, depth + 1)};
    }
}

std::int32_t NrbfReader::ReadArray(NrbfRecordType type, int depth) {
    const std::int32_t id = in_.ReadInt32();
    // The file size caps the length before memory is reserved: a 300-byte file can declare at most
    // 300 elements, nulls included.
    const std::int64_t limit = std::min<std::int64_t>(kNrbfMaxArrayLength, size_);
    std::int32_t length = 0;
    if (type == NrbfRecordType::BinaryArray) {
        if (in_.ReadByte() != kNrbfSingleArray) in_.Fail("only one-dimensional arrays are accepted");
        if (in_.ReadInt32() != 1) in_.Fail("only arrays of rank 1 are accepted");
        length = in_.ReadCount(limit, "array length");
        if (in_.ReadByte() != static_cast<std::uint8_t>(NrbfBinaryType::SystemClass))
            in_.Fail("only arrays of system classes are accepted");
        const std::string elementClass = in_.ReadString();
        if (!accepted_(elementClass)) in_.Fail("array element class " + elementClass + " is not accepted here");
    } else {
        length = in_.ReadCount(limit, "array length");
    }
    NrbfArray items;
    items.reserve(length);
    while (static_cast<std::int32_t>(items.size()) < length) {
        std::int32_t nulls = 0;
        const NrbfValue value = ReadRecordValue(depth, &nulls);
        if (nulls == 0) {
            items.push_back(value);
            continue;
        }
        // With length 10 and 7 elements held, a run of 3 fills the array and a run of 4 throws.
        // The slots that resize adds are default values, which are Null.
        if (nulls > length - static_cast<std::int32_t>(items.size())) in_.Fail("null run past the end of the array");
        items.resize(items.size() + nulls);
    }
    Store(id, std::move(items));
    return id;
}

}  // namespace QvTool
