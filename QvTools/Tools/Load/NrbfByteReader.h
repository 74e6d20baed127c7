#pragma once
// A cursor over the bytes of one binary object file. Every read is checked against the end of the
// buffer and throws NrbfError (naming the offset) instead of reading past it. The buffer must
// outlive the reader.

#include <cstdint>
#include <span>
#include <string>

namespace QvTool {

class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    /// A length-prefixed string: a 7-bit varint byte count (1 to 5 bytes, at most 2^31 - 1, and no
    /// more than the bytes left), then that many bytes, returned as UTF-8 (ill-formed bytes become
    /// U+FFFD).
    std::string ReadString();
    /// A count or length field: an int32 that must be 0..limit.
    std::int32_t ReadCount(std::int64_t limit, const char* what);

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

    /// Throws NrbfError with `what` and the current offset.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    void Need(std::size_t count) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace QvTool
