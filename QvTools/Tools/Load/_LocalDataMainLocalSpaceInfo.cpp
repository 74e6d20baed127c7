/*
 * Converts a _LocalDataMainLocalSpaceInfo, which holds slot and tick pairs and a list of class
 * names, to and from a binary object file. Write lays out its records with ids settled beforehand.
 * Read lets NrbfReader build the graph, accepting only the class names listed here, and then walks
 * from the root into the dictionary and the list. Both sides spell out the same member names in
 * the same order, so a change to one needs the other.
 */
#include "QvTools/Tools/Load/_LocalDataMainLocalSpaceInfo.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Exceptions.h"
#include "QvTools/Tools/Load/NrbfReader.h"
#include "QvTools/Tools/Load/NrbfTypeNames.h"
#include "QvTools/Tools/Load/NrbfWriter.h"

namespace QvTool {

namespace {

namespace Names = NrbfTypeNames;
using Kind = NrbfValue::Kind;

bool IsRoot(std::string_view name) { return name == _LocalDataMainLocalSpaceInfo::fullName; }
bool IsDictionary(std::string_view name) {
    // Built once, on the first call. The library part of the name is left open, so a file naming
    // another system library version still matches.
    static const std::string pattern = Names::Pattern(Names::Int32Int64Dictionary);
    return Names::Matches(name, pattern);
}
bool IsComparer(std::string_view name) {
    static const std::string pattern = Names::Pattern(Names::Int32Comparer);
    return Names::Matches(name, pattern);
}
bool IsPair(std::string_view name) {
    // A pair array's name does not match here: Matches must consume the whole name, and the
    // trailing "[]" would be left over.
    static const std::string pattern = Names::Pattern(Names::Int32Int64Pair);
    return Names::Matches(name, pattern);
}
bool IsPairArray(std::string_view name) {
    static const std::string pattern = Names::Pattern(Names::Int32Int64PairArray);
    return Names::Matches(name, pattern);
}
bool IsList(std::string_view name) {
    static const std::string pattern = Names::Pattern(Names::StringList);
    return Names::Matches(name, pattern);
}

// The reader asks this about member and array element classes as well as class records. The pair
// array is listed for that reason: it is stored as an array, but the KeyValuePairs member names it
// as its class.
bool IsAccepted(std::string_view name) {
    return IsRoot(name) || IsDictionary(name) || IsComparer(name) || IsPair(name) || IsPairArray(name) || IsList(name);
}

[[noreturn]] void Fail(const std::string& what) { throw NrbfError("binary object file: " + what); }

// The bucket count a dictionary of n entries reports: a reader that sees 0 drops the entries.
std::int32_t HashSize(std::size_t n) {
    static constexpr std::int32_t kPrimes[] = {3,       7,       17,       37,       79,       163,      331,
                                               673,     1361,    2729,     5471,     10949,    21911,    43853,
                                               87719,   175447,  350899,   701819,   1403641,  2807303,  5614657,
                                               11229331, 22458671, 44917381, 89834777, 179669557, 359339171,
                                               718678369, 1437356741, 2147483647};
    // The table ascends, so the first hit is the smallest fit: 3 entries give 3, 4 give 7 and 18
    // give 37.
    for (std::int32_t p : kPrimes)
        if (static_cast<std::size_t>(p) >= n) return p;
    return kPrimes[std::size(kPrimes) - 1];
}

NrbfMember Int32Member(const char* name) { return {name, NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}}; }
NrbfMember Int64Member(const char* name) { return {name, NrbfBinaryType::Primitive, NrbfPrimitiveType::Int64, {}}; }
NrbfMember ClassMember(const char* name, std::string className) {
    return {name, NrbfBinaryType::SystemClass, NrbfPrimitiveType::Int32, std::move(className)};
}

std::vector<std::pair<std::int32_t, std::int64_t>> ReadDictionary(const NrbfGraph& graph, const NrbfValue& ref) {
    std::vector<std::pair<std::int32_t, std::int64_t>> entries;
    if (ref.kind == Kind::Null) return entries;
    const NrbfClass& dict = graph.Class(ref.id, IsDictionary);
    // The three-member form has no KeyValuePairs and so no entries, which is how Write stores an
    // empty dictionary. With any other count the names must match the four-member form or
    // RequireMembers throws.
    if (dict.memberNames.size() == 3)
        dict.RequireMembers({"Version", "Comparer", "HashSize"});
    else
        dict.RequireMembers({"Version", "Comparer", "HashSize", "KeyValuePairs"});
    // Called for the type check alone; neither number is used, so a file whose HashSize is 0 still
    // yields its entries.
    dict.Member("Version", Kind::Int32);
    dict.Member("HashSize", Kind::Int32);
    if (const NrbfValue& comparer = dict.Member("Comparer", Kind::Reference); comparer.kind != Kind::Null)
        graph.Class(comparer.id, IsComparer).RequireMembers({});
    if (dict.memberNames.size() == 3) return entries;
    const NrbfValue& pairs = dict.Member("KeyValuePairs", Kind::Reference);
    if (pairs.kind == Kind::Null) return entries;
    std::set<std::int32_t> slots;
    for (const NrbfValue& item : graph.Array(pairs.id)) {
        if (item.kind != Kind::Reference) Fail("a dictionary entry is missing");
        const NrbfClass& pair = graph.Class(item.id, IsPair);
        pair.RequireMembers({"key", "value"});
        const auto slot = static_cast<std::int32_t>(pair.Member("key", Kind::Int32).number);
        // A repeated slot is an error rather than letting one entry win; Write refuses duplicates
        // as well.
        if (!slots.insert(slot).second) Fail("slot " + std::to_string(slot) + " appears twice");
        entries.emplace_back(slot, pair.Member("value", Kind::Int64).number);
    }
    return entries;
}

std::vector<std::string> ReadList(const NrbfGraph& graph, const NrbfValue& ref) {
    std::vector<std::string> names;
    if (ref.kind == Kind::Null) return names;
    const NrbfClass& list = graph.Class(ref.id, IsList);
    list.RequireMembers({"_items", "_size", "_version"});
    list.Member("_version", Kind::Int32);
    const std::int64_t size = list.Member("_size", Kind::Int32).number;
    const NrbfValue& items = list.Member("_items", Kind::Reference);
    const NrbfArray* slots = items.kind == Kind::Null ? nullptr : &graph.Array(items.id);
    // `_items` may have more slots than are in use: with 4 slots and `_size` 2, the last two are
    // not looked at. Null `_items` allows size 0 only, so the loop below never dereferences a null
    // `slots`.
    if (size < 0 || size > (slots ? static_cast<std::int64_t>(slots->size()) : 0))
        Fail("list size " + std::to_string(size) + " out of range");
    for (std::int64_t i = 0; i < size; ++i) {
        const NrbfValue& item = (*slots)[i];
        if (item.kind != Kind::Reference) Fail("a record key is missing");
        names.push_back(graph.String(item.id));
    }
    return names;
}

}  // namespace

std::vector<std::uint8_t> BinaryObject<_LocalDataMainLocalSpaceInfo>::Write(const _LocalDataMainLocalSpaceInfo& info) {
    std::set<std::int32_t> slots;
    for (const auto& [slot, ticks] : info.dictTick)
        if (!slots.insert(slot).second)
            throw Engine::ArgumentException("_LocalDataMainLocalSpaceInfo: slot " + std::to_string(slot) + " appears twice");
    const auto n = static_cast<std::int32_t>(info.dictTick.size());
    const auto names = static_cast<std::int32_t>(info.classNames.size());
    // Ids in the order the common writer hands them out: the root, its library, then objects as
    // they are first referenced; inline entries get negative ids.
    constexpr std::int32_t root = 1, library = 2, dict = 3, list = 4, comparer = 5;
    // With two ticks and two names the pair array is 6, the string array 7 and the strings 8 and
    // 9, while the pairs themselves are -1 and -2. With no ticks there is no pair array, so the
    // string array becomes 6 and the strings 7 and 8.
    const std::int32_t pairs = n > 0 ? 6 : 0;
    const std::int32_t items = n > 0 ? 7 : 6;

    NrbfWriter out;
    out.Header(root);
    out.Library(library, Names::kToolkitLibrary);
    out.ClassWithMembersAndTypes(root, _LocalDataMainLocalSpaceInfo::fullName,
                                 {ClassMember("dictTick", Names::Int32Int64Dictionary()),
                                  ClassMember("classNames", Names::StringList())},
                                 library);
    // Values follow the member order given above. Both point forward to records written further
    // down.
    out.MemberReference(dict);
    out.MemberReference(list);

    std::vector<NrbfMember> dictMembers = {Int32Member("Version"), ClassMember("Comparer", Names::Int32Comparer()),
                                           Int32Member("HashSize")};
    if (n > 0) dictMembers.push_back(ClassMember("KeyValuePairs", Names::Int32Int64PairArray()));
    out.SystemClassWithMembersAndTypes(dict, Names::Int32Int64Dictionary(), dictMembers);
    // Values in the order of dictMembers: Version takes the entry count, and the KeyValuePairs
    // value is left out under the same condition as its member, or the reader would lose its
    // place.
    out.Int32(n);
    out.MemberReference(comparer);
    out.Int32(n > 0 ? HashSize(info.dictTick.size()) : 0);
    if (n > 0) out.MemberReference(pairs);

    out.SystemClassWithMembersAndTypes(list, Names::StringList(),
                                       {{"_items", NrbfBinaryType::StringArray, NrbfPrimitiveType::Int32, {}},
                                        Int32Member("_size"), Int32Member("_version")});
    out.MemberReference(items);
    out.Int32(names);
    out.Int32(names);

    out.SystemClassWithMembersAndTypes(comparer, Names::Int32Comparer(), {});

    if (n > 0) {
        out.SystemClassArray(pairs, n, Names::Int32Int64Pair());
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t id = -(i + 1);
            // The first pair spells out its members under id -1 and the rest reuse them through
            // that id, so it has to be written before the others.
            if (i == 0)
                out.SystemClassWithMembersAndTypes(id, Names::Int32Int64Pair(), {Int32Member("key"), Int64Member("value")});
            else
                out.ClassWithId(id, -1);
            out.Int32(info.dictTick[i].first);
            out.Int64(info.dictTick[i].second);
        }
    }

    out.ArraySingleString(items, names);
    // Each name gets its own string record, even when the same text occurs twice, so the ids run
    // on without gaps from the array's.
    for (std::int32_t i = 0; i < names; ++i) out.ObjectString(items + 1 + i, info.classNames[i]);
    out.MessageEnd();
    return out.bytes();
}

_LocalDataMainLocalSpaceInfo BinaryObject<_LocalDataMainLocalSpaceInfo>::Read(std::span<const std::uint8_t> bytes) {
    const NrbfGraph graph = NrbfReader::Read(bytes, IsAccepted);
    // `at` cannot miss here: NrbfReader::Read has already thrown if no object has the root id.
    const auto* root = std::get_if<NrbfClass>(&graph.objects.at(graph.rootId));
    if (!root || !IsRoot(root->name))
        Fail("holds " + graph.RootDescription() + ", not " + _LocalDataMainLocalSpaceInfo::fullName);
    root->RequireMembers({"dictTick", "classNames"});
    // Either member may be null and then reads as an empty vector. The vectors own their data, so
    // the graph can go out of scope on return.
    return {ReadDictionary(graph, root->Member("dictTick", Kind::Reference)),
            ReadList(graph, root->Member("classNames", Kind::Reference))};
}

}  // namespace QvTool
