#pragma once
// The MS-NRBF codes our binary object files use: record kinds, member type kinds and the two
// primitive types. Anything not named here is outside what the reader accepts.

#include <cstddef>
#include <cstdint>

#include "Engine/Core/Exceptions.h"

namespace QvTool {

enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleString = 17,
};

enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    SystemClass = 3,
    StringArray = 6,
};

enum class NrbfPrimitiveType : std::uint8_t {
    Int32 = 8,
    Int64 = 9,
};

/// BinaryArrayTypeEnum Single: a one-dimensional array with lower bound 0.
inline constexpr std::uint8_t kNrbfSingleArray = 0;

/// Files larger than this are refused before they are read; ours are a few kilobytes.
inline constexpr std::size_t kNrbfMaxFileBytes = 64u << 20;
/// Longest array, and most members of a class, the reader accepts.
inline constexpr std::int32_t kNrbfMaxArrayLength = 1 << 20;
inline constexpr std::int32_t kNrbfMaxMembers = 256;
/// Deepest nesting of records written inline inside other records.
inline constexpr int kNrbfMaxInlineDepth = 8;

/// A binary object file that is not one of the stored shapes: truncated, damaged, of another
/// class, or using records we do not accept. The text says what and where.
class NrbfError : public Engine::IOException {
public:
    using Engine::IOException::IOException;
};

}  // namespace QvTool
