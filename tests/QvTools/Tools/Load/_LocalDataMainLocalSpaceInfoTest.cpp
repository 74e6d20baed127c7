/*
 * Tests how the save index, a dictionary from slot to tick and a list of class names, is written
 * to and read from record files. Files come from two sources: the codec's own writer, and
 * ForeignIndex, which lays out the same data differently by hand. Comparing the two shows that the
 * reader follows references and member names, not a fixed order of records. The remaining tests
 * look at the dictionary's stored bookkeeping and make sure broken graphs end in NrbfError.
 */
#include "QvTools/Tools/Load/_LocalDataMainLocalSpaceInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "QvTools/Tools/Load/NrbfReader.h"
#include "QvTools/Tools/Load/NrbfTypeNames.h"
#include "QvTools/Tools/Load/NrbfWriter.h"

using QvTool::_LocalDataMainLocalSpaceInfo;
using QvTool::NrbfBinaryType;
using QvTool::NrbfError;
using QvTool::NrbfMember;
using QvTool::NrbfPrimitiveType;
using Codec = QvTool::BinaryObject<_LocalDataMainLocalSpaceInfo>;
namespace Names = QvTool::NrbfTypeNames;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::int64_t kNoon = 638397072000000000;  // 2024-01-01 12:00:00

/// An index as another writer might lay it out: other library names, the list before the
/// dictionary, positive ids for the entries, spare list capacity as a run of nulls. The knobs
/// break it in one place each.
struct ForeignIndex {
    std::string rootClass = _LocalDataMainLocalSpaceInfo::fullName;
    // Goes into the names of the library types. One case puts a closing bracket and a second type
    // in here, which turns them into generic names with other arguments.
    std::string corlib = "mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    std::int32_t secondSlot = 2;
    // The array behind the list has room for 4 names, so 2 leaves spare capacity and 5 claims more
    // than there is.
    std::int32_t listSize = 2;
    bool nullName = false;
    // The list refers to its array as 20. Any other id here leaves that reference without an
    // object.
    std::int32_t itemsId = 20;

    // Writes the records one after another. The values of a class follow its record directly, in
    // the order its members were declared, so moving an Int32 or MemberReference call assigns it
    // to another member.
    Bytes Build() const {
        QvTool::NrbfWriter out;
        auto int32 = [](const char* name) { return NrbfMember{name, NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}}; };
        auto int64 = [](const char* name) { return NrbfMember{name, NrbfBinaryType::Primitive, NrbfPrimitiveType::Int64, {}}; };
        auto system = [](const char* name, std::string cls) {
            return NrbfMember{name, NrbfBinaryType::SystemClass, NrbfPrimitiveType::Int32, std::move(cls)};
        };
        out.Header(1);
        out.Library(7, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
        out.ClassWithMembersAndTypes(1, rootClass,
                                     {system("dictTick", Names::Int32Int64Dictionary(corlib)),
                                      system("classNames", Names::StringList(corlib))},
                                     7);
        // Values of the root: dictTick is object 10 and classNames is object 11. Both come later
        // in the file, so a reader can resolve them only after it has gone on reading.
        out.MemberReference(10);
        out.MemberReference(11);
        out.SystemClassWithMembersAndTypes(11, Names::StringList(corlib),
                                           {{"_items", NrbfBinaryType::StringArray, NrbfPrimitiveType::Int32, {}},
                                            int32("_size"), int32("_version")});
        out.MemberReference(20);
        // The list's _size, which says how many array slots are in use, followed by a _version
        // with an arbitrary value.
        out.Int32(listSize);
        out.Int32(9);
        out.SystemClassWithMembersAndTypes(10, Names::Int32Int64Dictionary(corlib),
                                           {int32("Version"), system("Comparer", Names::Int32Comparer(corlib)),
                                            int32("HashSize"), system("KeyValuePairs", Names::Int32Int64PairArray(corlib))});
        // Values in member order: Version 5, the comparer as object 12, HashSize 3 and the pairs
        // as object 13.
        out.Int32(5);
        out.MemberReference(12);
        out.Int32(3);
        out.MemberReference(13);
        out.ArraySingleString(itemsId, 4);
        out.ObjectString(21, "Rulo.PlayerData");
        if (nullName)
            out.ObjectNull();
        else
            out.ObjectString(22, "Rulo.Settings");
        // Two strings and these two nulls fill the 4 declared slots. With nullName set, the second
        // name is null and lies within the list's size, so it isn't spare capacity.
        out.NullMultiple(2);
        out.SystemClassWithMembersAndTypes(12, Names::Int32Comparer(corlib), {});
        out.SystemClassArray(13, 2, Names::Int32Int64Pair(corlib));
        // The first pair carries the member layout, and the second one below names id 14 to reuse
        // it, so it holds just its own id and values.
        out.SystemClassWithMembersAndTypes(14, Names::Int32Int64Pair(corlib), {int32("key"), int64("value")});
        out.Int32(0);
        out.Int64(kNoon);
        out.ClassWithId(15, 14);
        out.Int32(secondSlot);
        out.Int64(kNoon + 1);
        out.MessageEnd();
        return out.bytes();
    }
};

// Reads the raw record graph and picks object 3, the id under which the codec's writer stores the
// dictionary. Both callbacks accept any name, so the tests see the stored members without the
// codec's own conversion in between.
QvTool::NrbfClass DictionaryOf(const Bytes& bytes) {
    const QvTool::NrbfGraph graph = QvTool::NrbfReader::Read(bytes, [](std::string_view) { return true; });
    return graph.Class(3, [](std::string_view) { return true; });
}

std::int64_t Int32Member(const QvTool::NrbfClass& c, const char* name) {
    return c.Member(name, QvTool::NrbfValue::Kind::Int32).number;
}

}  // namespace

TEST(_LocalDataMainLocalSpaceInfo, RoundTrips) {
    // The last case mixes unsorted and negative slots with both limits of the 64-bit range. Ticks
    // that differ by 1 would reveal a value passing through a floating-point type.
    const _LocalDataMainLocalSpaceInfo cases[] = {
        {},
        {{}, {"Rulo.PlayerData"}},
        {{{0, kNoon}, {2, kNoon + 1}}, {"Rulo.PlayerData", "Rulo.设置"}},
        {{{5, -1}, {-3, INT64_MAX}, {0, 0}, {INT32_MAX, INT64_MIN}, {7, 1}}, {}},
    };
    for (const auto& info : cases) EXPECT_EQ(Codec::Read(Codec::Write(info)), info);
}

TEST(_LocalDataMainLocalSpaceInfo, DictionaryReportsEntriesTheWayPlatformReadersNeed) {
    const QvTool::NrbfClass empty = DictionaryOf(Codec::Write({{}, {"a"}}));
    // With no entries, the KeyValuePairs member is left out altogether; it isn't stored as null or
    // as an empty array.
    EXPECT_EQ(empty.memberNames, (std::vector<std::string>{"Version", "Comparer", "HashSize"}));
    EXPECT_EQ(Int32Member(empty, "HashSize"), 0);

    // The sizes match a table that starts at 3 and, when full, doubles and moves up to a prime: 3,
    // 7, 17, 37. So a 4th slot gives 7, and an 18th gives 37, although 23 would already have room
    // for it.
    const struct {
        int slots;
        std::int64_t hashSize;
    } cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 7}, {18, 37}};
    for (const auto& c : cases) {
        _LocalDataMainLocalSpaceInfo info;
        for (int i = 0; i < c.slots; ++i) info.dictTick.emplace_back(i, kNoon);
        const QvTool::NrbfClass dict = DictionaryOf(Codec::Write(info));
        EXPECT_EQ(dict.memberNames.size(), 4u);
        // The version equals the number of entries, as if each had been added once to a new
        // dictionary.
        EXPECT_EQ(Int32Member(dict, "Version"), c.slots);
        EXPECT_EQ(Int32Member(dict, "HashSize"), c.hashSize) << c.slots << " slots";
    }
}

// A repeated slot handed to the writer is the caller's mistake and gives ArgumentException. The
// same fault found in a file gives NrbfError instead.
TEST(_LocalDataMainLocalSpaceInfo, WriterRefusesARepeatedSlot) {
    EXPECT_THROW(Codec::Write({{{1, 5}, {1, 6}}, {}}), Engine::ArgumentException);
}

TEST(_LocalDataMainLocalSpaceInfo, ReadsAnotherWritersLayout) {
    // Two names are expected although the array has four slots: the spare nulls must not come back
    // as empty names.
    const _LocalDataMainLocalSpaceInfo expected{{{0, kNoon}, {2, kNoon + 1}}, {"Rulo.PlayerData", "Rulo.Settings"}};
    EXPECT_EQ(Codec::Read(ForeignIndex{}.Build()), expected);
}

TEST(_LocalDataMainLocalSpaceInfo, RejectsOtherClassesAndBrokenGraphs) {
    // The first six cases change a single knob of a file the previous test reads successfully, so
    // the refusal comes from that change. A second slot of 0, for example, repeats the key of the
    // first entry.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"another root class", ForeignIndex{.rootClass = "Rulo.PlayerData"}.Build()},
        {"a generic class of other types", ForeignIndex{.corlib = "mscorlib],[System.String, x"}.Build()},
        {"a repeated slot", ForeignIndex{.secondSlot = 0}.Build()},
        {"a size past the capacity", ForeignIndex{.listSize = 5}.Build()},
        {"a null name", ForeignIndex{.nullName = true}.Build()},
        {"a dangling reference", ForeignIndex{.itemsId = 30}.Build()},
        {"a text file", QvTool::BinaryObject<std::string>::Write("{}")},
    };
    for (const auto& c : cases) EXPECT_THROW(Codec::Read(c.bytes), NrbfError) << c.what;
}

TEST(_LocalDataMainLocalSpaceInfo, DamagedFilesFailWithoutCrashing) {
    const Bytes good = Codec::Write({{{0, kNoon}, {2, kNoon + 1}}, {"Rulo.PlayerData", "Rulo.Settings"}});
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_THROW(Codec::Read(Bytes(good.begin(), good.begin() + length)), NrbfError) << "cut at " << length;
    for (size_t at = 0; at < good.size(); ++at) {
        // Flipping the lowest bit turns a stored count of 2 into 3, for example. That must be
        // refused, not read as a third entry.
        for (std::uint8_t mask : {0x01, 0xFF}) {
            Bytes flipped = good;
            flipped[at] ^= mask;
            try {
                const _LocalDataMainLocalSpaceInfo info = Codec::Read(flipped);
                // A flip that still reads can only have changed a value, never the shape.
                EXPECT_EQ(info.dictTick.size(), 2u) << "byte " << at;
                EXPECT_EQ(info.classNames.size(), 2u) << "byte " << at;
            } catch (const NrbfError&) {
            }
        }
    }
}
